#pragma once

#include "engine/data/Asset.h"
#include "engine/math/Colour.h"

namespace qel {

/// The highlight tags that texts may use, as <hint>word</hint>, and the colour of each.
class TextHighlightData final : public Asset {
public:
    static constexpr std::string_view ResourcePath = "data/texthighlight/TextHighlight";

    struct Category {
        static void Describe(TypeBuilder<Category>& type);

        std::string name;  ///< Name of the display category.
        Colour color;      ///< Colour to use when the tag is used in this category.
    };

    struct TextHighlightDef {
        static void Describe(TypeBuilder<TextHighlightDef>& type);

        std::string tagName;             ///< The name of the tag to use for the highlight.
        Colour color;                    ///< The colour to display the text in when this tag is used.
        std::vector<Category> category;  ///< Customisable colours for each category of text display.
    };

    static void Describe(TypeBuilder<TextHighlightData>& type);

    /// Turns highlight tags into colour tags, in the category's colours if it is given, and then control tags into
    /// the names of the live scheme's controls. Other tags stay as they are.
    std::string ProcessString(std::string_view str, std::string_view category) const;

    /// As "#FF7F00". Alpha is dropped.
    static std::string HexColor(Colour c);

    const std::vector<TextHighlightDef>& highlightTypes() const { return _highlightTypes; }

private:
    const TextHighlightDef* Find(std::string_view tagName) const;

    std::vector<TextHighlightDef> _highlightTypes;
};

}
