#pragma once

#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Typeface.h"

namespace qel {

class Font;

/// A text shaped and broken into lines. All lengths are in ems.
class TextLayout {
public:
    struct Glyph {
        const Typeface* typeface;
        Typeface::Glyph shape;
        float x = 0;  ///< Of the pen, from the start of its line.
        int line = 0;
    };

    void Shape(const Font& font, std::string_view text, bool bold);

    /// A tab moves on to the next whole em. Breaks at spaces, tabs and hyphens, between ideographs, and within a word
    /// only if it is wider than a line.
    void Wrap(float width);

    std::span<const Glyph> glyphs() const { return _glyphs; }
    uint32_t CharacterOf(const Glyph& glyph) const { return _markup.characters[glyph.shape.source]; }
    const Markup::Style& StyleOf(const Glyph& glyph) const { return _markup.styles[glyph.shape.source]; }

    /// Without the spaces at their ends. There is at least one.
    std::span<const float> lineWidths() const { return _lineWidths; }

private:
    /// The first glyph that does not fit on the line that starts at `begin`.
    size_t EndOfLine(size_t begin, float width) const;

    /// How far the pen moves over the glyph from `x`.
    float AdvanceAt(const Glyph& glyph, float x) const;

    Markup _markup;
    std::vector<Typeface::Glyph> _run;
    std::vector<Glyph> _glyphs;
    std::vector<float> _lineWidths;
};

}
