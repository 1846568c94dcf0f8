/*
 * Shapes a label's text, wraps it to its width and fills a quad for each visible glyph. Shaping is
 * redone only after the text or a field changes or the label is enabled, while wrapping is redone
 * at every layout. Layout works in ems, which the font size turns into the canvas's units.
 */
#include "engine/ui/Label.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Font.h"

namespace qel {

void Label::Describe(TypeBuilder<Label>& type)
{
    type.Base<Graphic>()
        .Field("text", &Label::_text)
        .Field("font", &Label::_font)
        .Field("fontSize", &Label::fontSize)
        .Field("bold", &Label::_bold)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("alignment", &Label::alignment)
        .Field("wraps", &Label::wraps)
        .Operation("setText", &Label::setText);
}

void Label::setText(const std::string& text)
{
    _isShaped &= text == _text;
    _text = text;
}

Font& Label::font()
{
    if (!_font)
        Reader().Read(Json(std::string("common/fonts/Plain")), _font);
    return *_font;
}

const TextLayout& Label::LayOut(float width)
{
    if (!_isShaped)
        _layout.Shape(font(), _text, _bold);
    _isShaped = true;
    // In ems: 320 units at a font size of 32 make 10. A font size of 0 does not wrap, which avoids
    // dividing by it.
    _layout.Wrap(wraps && fontSize > 0 ? width / fontSize : kInfinity);
    return _layout;
}

float Label::HeightOf(const TextLayout& layout)
{
    const Typeface& typeface = font().regular();
    return (typeface.ascent() + typeface.descent() + lineSpacing * float(layout.lineWidths().size() - 1)) * fontSize;
}

Vec2 Label::preferredSize()
{
    if (font().isStandIn())
        return rectangle().size();
    // The width must be taken before the second LayOut, which wraps the same layout anew.
    const float width = std::ranges::max(LayOut(kInfinity).lineWidths()) * fontSize;
    return {width, HeightOf(LayOut(rectangle().size().x))};
}

void Label::Paint(Painter& painter)
{
    const Area area = rectangle().area();
    if (font().isStandIn()) {
        painter.UsePicture(Graphics::Get().errorTexture());
        return painter.Fill({area, {Vec2(0), Vec2(1)}}, kWhite);
    }

    const TextLayout& layout = LayOut(area.size().x);
    const Vec2 anchor = area.PointAt(alignment);
    // An alignment.y of 1 puts the top of the text at the anchor, and 0 its bottom. The baseline
    // lies one ascent below the top.
    const float firstBaseline = anchor.y + HeightOf(layout) * (1 - alignment.y) - font().regular().ascent() * fontSize;

    painter.UseGlyphs(font().texture());
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        if (layout.CharacterOf(glyph) <= ' ')
            continue;
        const Vec2 inEms(glyph.x - layout.lineWidths()[glyph.line] * alignment.x, -lineSpacing * float(glyph.line));
        const Vec2 pen = Vec2(anchor.x, firstBaseline) + (inEms + glyph.shape.offset) * fontSize;
        const Font::Sprite sprite = font().SpriteOf(*glyph.typeface, glyph.shape.index);
        // A tag's colour replaces the label's but still fades with it: alpha 0.5 under 0.5 gives
        // 0.25.
        const std::optional<Colour>& tagged = layout.StyleOf(glyph).colour;
        painter.Fill({{pen + sprite.area.min * fontSize, pen + sprite.area.max * fontSize}, sprite.uvs},
                     (tagged ? tagged->WithAlpha(tagged->a * colour.a) : colour) * tint);
    }
}

}
