/*
 * Turns highlight tags in a text into colour tags by looking each name up in a table of
 * definitions. ProcessString makes up to three passes, each over the result of the one before:
 * opening tags, closing tags, then control tags. Find serves the first two, so a name is known to
 * both or to neither.
 */
#include "game/text/TextHighlightData.h"

#include "engine/data/Describe.h"
#include "game/player/SwitchHandAliases.h"
#include "game/text/ControlStrings.h"
#include "game/text/Tags.h"

namespace qel {

void TextHighlightData::Category::Describe(TypeBuilder<Category>& type)
{
    type.Field("name", &Category::name).Field("color", &Category::color);
}

void TextHighlightData::TextHighlightDef::Describe(TypeBuilder<TextHighlightDef>& type)
{
    type.Field("tagName", &TextHighlightDef::tagName)
        .Field("color", &TextHighlightDef::color)
        .Field("category", &TextHighlightDef::category);
}

void TextHighlightData::Describe(TypeBuilder<TextHighlightData>& type)
{
    type.Field("_highlightTypes", &TextHighlightData::_highlightTypes);
}

const TextHighlightData::TextHighlightDef* TextHighlightData::Find(std::string_view tagName) const
{
    const auto found = std::ranges::find(_highlightTypes, tagName, &TextHighlightDef::tagName);
    return found != _highlightTypes.end() ? &*found : nullptr;
}

std::string TextHighlightData::ProcessString(std::string_view str, std::string_view category) const
{
    // This pass also meets closing tags, as "/hint", and leaves them for the next one as long as
    // no tagName begins with a slash. With a colour of (1, 0.5, 0), "<hint>A</hint>" becomes
    // "<color=#FF7F00>A</hint>" here, and the second pass makes its end "</color>".
    std::string opened = ReplaceEnclosed(str, "<", '>', [&](std::string_view tag) -> std::optional<std::string> {
        const TextHighlightDef* highlight = Find(tag);
        if (!highlight)
            return std::nullopt;
        Colour colour = highlight->color;
        // A category for which the tag has no entry falls back on the tag's own colour.
        if (!category.empty())
            if (const auto own = std::ranges::find(highlight->category, category, &Category::name);
                own != highlight->category.end())
                colour = own->color;
        return "<color=" + HexColor(colour) + ">";
    });

    std::string closed = ReplaceEnclosed(opened, "</", '>', [&](std::string_view tag) -> std::optional<std::string> {
        return Find(tag) ? std::optional<std::string>("</color>") : std::nullopt;
    });

    const SwitchHandAliases* schemes = SwitchHandAliases::instance();
    if (const ControlStrings* controls = schemes ? schemes->controlStrings() : nullptr)
        return controls->ReplaceTags(closed);
    return closed;
}

std::string TextHighlightData::HexColor(Colour c)
{
    // The cast cuts off the fraction: 0.5 gives 127.5, then 127, written 7F. Channels need to lie
    // in 0 to 1.
    const auto channel = [](float value) { return int(value * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

}
