#pragma once

#include "engine/scene/Routine.h"
#include "game/text/TextLocalisedUI.h"

namespace qel {

class Font;

/// Draws the glyphs of its labels into the font's texture ahead of time, one label a frame, so that no label has to
/// draw them on the frame that first shows it.
class FontPreLoader final : public Component {
public:
    static void Describe(TypeBuilder<FontPreLoader>& type);

    void OnCreate() override { StartRoutine(Preload()); }

private:
    Routine Preload();

    std::shared_ptr<Font> m_font;
    std::vector<Ref<TextLocalisedUI>> m_textFields;
};

}
