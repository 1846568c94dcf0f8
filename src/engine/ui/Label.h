#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace qel {

/// Text on a canvas, in UTF-8 with the tags that Markup reads. What does not fit its rectangle runs over.
class Label final : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label() { blocksPointer = false; }

    float fontSize = 32;        ///< One em, in the canvas's units.
    float lineSpacing = 1.25f;  ///< From one baseline to the next, in ems.
    Vec2 alignment{0.5f};       ///< (0, 1) is the top left.
    bool wraps = true;

    const std::string& text() const { return _text; }
    void setText(const std::string& text);

    bool isBold() const { return _bold; }

    /// "common/fonts/Plain" unless it was given another.
    Font& font();

    /// The width that it would need not to wrap, and the height that it needs at the width that it has.
    Vec2 preferredSize();

    void OnEnable() override { _isShaped = false; }
    void OnFieldsChanged() override { _isShaped = false; }
    void Paint(Painter& painter) override;

private:
    const TextLayout& LayOut(float width);
    float HeightOf(const TextLayout& layout);

    std::string _text;
    std::shared_ptr<Font> _font;
    bool _bold = false;

    TextLayout _layout;
    bool _isShaped = false;
};

}
