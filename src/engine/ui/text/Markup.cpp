/*
 * Reads text from the front, trying a tag first and then one character. The helpers shorten the
 * view they are given by what they have used, and leave it alone when a tag does not match.
 */
#include "engine/ui/text/Markup.h"

#include <bit>

namespace qel {
namespace {

constexpr uint32_t kReplacementMark = 0xfffd;

uint32_t TakeCharacter(std::string_view& text)
{
    const auto lead = uint8_t(text.front());
    // The leading one bits give the length: 0 for ASCII, 3 for 0xe3. A count of 1 is a byte from
    // the middle of a character.
    const auto length = size_t(std::countl_one(lead));
    // Just the first byte is gone if a check below fails, so the bytes after it are read again on
    // their own.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return kReplacementMark;

    // The bytes 0xe3 0x81 0x82 give 3, then 193, then 0x3042.
    uint32_t character = lead & (0x7fu >> length);
    for (const char next : text.substr(0, length - 1)) {
        if (std::countl_one(uint8_t(next)) != 1)
            return kReplacementMark;
        character = character << 6 | (next & 0x3f);
    }

    constexpr uint32_t kShortestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses characters written longer than needed, such as 0xc0 0x80, as well as surrogates and
    // values past the end of Unicode.
    if (character < kShortestOfLength[length] || character > 0x10ffff || (character >= 0xd800 && character < 0xe000))
        return kReplacementMark;
    text.remove_prefix(length - 1);
    return character;
}

bool Take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

std::optional<Colour> TakeColourTag(std::string_view& text)
{
    std::string_view rest = text;
    // The ">" has to come within ten characters, which leaves room for nine before it.
    const size_t end = Take(rest, "<color=") ? rest.substr(0, 10).find('>') : rest.npos;
    const std::optional<Colour> colour = end != rest.npos ? Colour::FromHex(rest.substr(0, end)) : std::nullopt;
    if (colour)
        text = rest.substr(end + 1);
    return colour;
}

}

void Markup::Parse(std::string_view text)
{
    characters.clear();
    styles.clear();

    std::vector<Colour> colours;
    int boldness = 0;
    while (!text.empty()) {
        if (Take(text, "<b>")) {
            ++boldness;
        } else if (boldness > 0 && Take(text, "</b>")) {
            // A closing tag with nothing open fails this test and ends up as plain characters.
            --boldness;
        } else if (const std::optional<Colour> colour = TakeColourTag(text)) {
            colours.push_back(*colour);
        } else if (!colours.empty() && Take(text, "</color>")) {
            colours.pop_back();
        } else if (!Take(text, "\r")) {
            characters.push_back(TakeCharacter(text));
            styles.push_back({colours.empty() ? std::nullopt : std::optional(colours.back()), boldness > 0});
        }
    }
}

}
