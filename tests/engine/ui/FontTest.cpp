#include "engine/ui/text/Font.h"
#include "engine/data/Assets.h"
#include "engine/ui/text/TextLayout.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

class Fonts : public EngineTest {};

// Played, requested glyphs are drawn on another thread, and one that a label needs before they are done is waited for.
TEST_F(Fonts, RequestedGlyphsDrawnApartAreThereWhenALabelAsks)
{
    options.pacedAsPlayed = true;
    engine();
    const auto font = Assets::Load<Font>("common/fonts/Plain");
    const int before = font->glyphCount();
    font->RequestCharacters("Quay, wharf", false);
    font->RequestCharacters("wharf & jetty", true);

    TextLayout layout;
    layout.Shape(*font, "jetty", false);
    const TextLayout::Glyph& last = layout.glyphs().back();
    const Font::Sprite sprite = font->SpriteOf(*last.typeface, last.shape.index);
    // "Quay, whrf" in the regular face and "wharf &jety" in the bold one, spaces too.
    EXPECT_EQ(font->glyphCount() - before, 10 + 11);
    EXPECT_GT(sprite.area.size().x, 0);
    EXPECT_EQ(font->SpriteOf(*last.typeface, last.shape.index).uvs.min, sprite.uvs.min);
}

}
}
