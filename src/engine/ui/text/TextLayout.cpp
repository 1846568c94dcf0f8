/*
 * Shape turns text into glyphs, and Wrap then gives each one its line and its place on it. Shape
 * must come first, but Wrap can be run again with another width without shaping anew. Both work in
 * the units of the glyphs' advances.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"

namespace qel {
namespace {

constexpr float kTabStop = 1;  ///< Ems from one to the next.

bool IsBlank(uint32_t character)
{
    return character == ' ' || character == '\t' || character == '\n';
}

bool IsIdeographic(uint32_t character)
{
    return (character >= 0x2e80 && character < 0xa000) || (character >= 0xff00 && character < 0xfff0);
}

bool MayBreakBetween(uint32_t before, uint32_t after)
{
    constexpr std::u32string_view kNeverFirst = U"、。，．・：；！？）」』】ー々ゃゅょっャュョッァィゥェォ,.!?)";
    constexpr std::u32string_view kNeverLast = U"（「『【(";
    // These rules come first, so a full stop does not begin a line even between ideographs.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == ' ' || before == '\t' || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

}

void TextLayout::Shape(const Font& font, std::string_view text, bool bold)
{
    _markup.Parse(text);
    _glyphs.clear();

    const std::vector<uint32_t>& characters = _markup.characters;
    const auto typefaceAt = [&](size_t i) { return &font.TypefaceFor(characters[i], bold || _markup.styles[i].bold); };
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Typeface* typeface = typefaceAt(begin);
        // A run is as long as the typeface stays the same, so that its characters are shaped
        // together.
        while (end < characters.size() && typefaceAt(end) == typeface)
            ++end;
        typeface->Shape(characters, begin, end, _run);
        for (const Typeface::Glyph& shape : _run)
            _glyphs.push_back({typeface, shape});
    }
}

size_t TextLayout::EndOfLine(size_t begin, float width) const
{
    size_t lastBreak = begin;
    float x = 0;
    for (size_t i = begin; i < _glyphs.size(); ++i) {
        const uint32_t character = CharacterOf(_glyphs[i]);
        if (character == '\n')
            return i + 1;
        x += AdvanceAt(_glyphs[i], x);
        // The first glyph is taken however wide it is, so that each line makes progress. Blanks
        // may hang over the edge.
        if (i == begin || IsBlank(character))
            continue;
        if (MayBreakBetween(CharacterOf(_glyphs[i - 1]), character))
            lastBreak = i;
        // Goes back to the last place for a break, which may be this glyph. A word too long for
        // the line is cut here instead.
        if (x > width + 1e-3f)
            return lastBreak > begin ? lastBreak : i;
    }
    return _glyphs.size();
}

float TextLayout::AdvanceAt(const Glyph& glyph, float x) const
{
    if (CharacterOf(glyph) != '\t')
        return glyph.shape.advance;
    // From 0.4 a tab advances 0.6 to the stop at 1. The small margin makes an x just short of a
    // stop count as on it, so the tab goes on to the next.
    return kTabStop * (std::floor(x / kTabStop + 1e-3f) + 1) - x;
}

void TextLayout::Wrap(float width)
{
    _lineWidths.clear();
    size_t next = 0;
    // Runs at least once, so empty text still has one line, of width 0. A newline at the very end
    // opens no further line.
    do {
        float x = 0;
        float& lineWidth = _lineWidths.emplace_back();
        for (const size_t end = EndOfLine(next, width); next < end; ++next) {
            Glyph& glyph = _glyphs[next];
            glyph.line = int(_lineWidths.size()) - 1;
            glyph.x = std::exchange(x, x + AdvanceAt(glyph, x));
            // The width ends at the last glyph that is not blank, so trailing spaces do not count
            // towards it.
            if (!IsBlank(CharacterOf(glyph)))
                lineWidth = x;
        }
    } while (next < _glyphs.size());
}

}
