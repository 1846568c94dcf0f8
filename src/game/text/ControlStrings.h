#pragma once

#include "engine/scene/Component.h"
#include "game/text/LocalisedString.h"

namespace qel {

/// The names of a control scheme's controls, which texts write as tags in square brackets: "Press [trigger]".
/// It sits on the scheme's hand objects.
class ControlStrings final : public Component {
public:
    struct ControlString {
        static void Describe(TypeBuilder<ControlString>& type);

        std::string controlNameTag;          ///< As texts write it, without the brackets.
        LocalisedString controlDisplayName;  ///< The control's name, as the player reads it.
    };

    static void Describe(TypeBuilder<ControlStrings>& type);

    /// Replaces each control tag by its control's name in the current language. A tag that this table lacks reads
    /// "*Missing control name: tag*". A name that leads back to a tag that is being replaced keeps that tag as it
    /// stands.
    std::string ReplaceTags(std::string_view str) const;

    void Check() const override;

private:
    std::vector<ControlString> _control;
    mutable std::vector<std::string> _replacing;  ///< The tags whose names are being translated.
};

}
