/*
 * Draws glyphs when they are first needed and packs them into one texture, in shelves from left to
 * right. SpriteOf gives a glyph at once, while RequestCharacters can have them drawn ahead on
 * another thread. That thread just renders pictures; packing, and every change to the sprites and
 * the cursor, is left to the thread that calls the font.
 */
#include "engine/ui/text/Font.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextLayout.h"

namespace qel {
namespace {

/// Room for about a thousand ideographs.
constexpr Texture::Layout kAtlas{.width = 2048, .height = 2048, .format = Texture::Format::Single};

}

void Font::Describe(TypeBuilder<Font>& type)
{
    type.Field("regular", &Font::_regular).Field("bold", &Font::_bold).Field("fallbacks", &Font::_fallbacks);
}

void Font::OnLoaded()
{
    if (!_regular || std::ranges::count(_fallbacks, nullptr) > 0)
        throw ContentError("a font needs a \"regular\" typeface, and no fallback that is null");
}

const Typeface& Font::TypefaceFor(char32_t character, bool bold) const
{
    const Typeface& first = bold && _bold ? *_bold : *_regular;
    if (first.Has(character))
        return first;
    // Fallbacks are tried in their order. If none has the character, the regular typeface stands
    // for it, even in bold text.
    const auto fallback =
        std::ranges::find_if(_fallbacks, [&](const auto& typeface) { return typeface->Has(character); });
    return fallback != _fallbacks.end() ? **fallback : *_regular;
}

const std::shared_ptr<Texture>& Font::texture()
{
    if (!_texture)
        _texture = std::make_shared<Texture>(kAtlas);
    return _texture;
}

Font::Sprite Font::SpriteOf(const Typeface& typeface, uint32_t glyph)
{
    // Waits if this very glyph is on its way, rather than drawing it twice. Otherwise it takes in
    // just what is ready.
    TakeDrawn(IsBeingDrawn({&typeface, glyph}));
    if (const auto known = _sprites.find({&typeface, glyph}); known != _sprites.end())
        return known->second;
    // Packed before it is entered, since Pack may empty the map.
    const Sprite sprite = Pack(typeface.Render(glyph));
    return _sprites[{&typeface, glyph}] = sprite;
}

Font::Sprite Font::Pack(const Typeface::Picture& picture)
{
    // A blank or oversized picture gets an empty sprite, which is remembered like any other, so it
    // is not drawn again for each use.
    if (picture.distances.empty() || picture.size.x >= kAtlas.width || picture.size.y >= kAtlas.height)
        return {};

    // With the cursor at 2040, a picture 20 wide would end at 2060, past 2048, so it starts a new
    // shelf above the tallest picture of this one.
    if (_cursor.x + picture.size.x > kAtlas.width)
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    // Every known sprite is forgotten here, so uvs handed out earlier may no longer match the
    // texture.
    if (_cursor.y + picture.size.y > kAtlas.height) {
        texture()->Reset(kAtlas);
        _sprites.clear();
        _cursor = {0, 0};
    }

    const std::span<uint8_t> pixels = texture()->Edit();
    // The rows are turned over: the picture's last row goes to the lower uv edge, which belongs to
    // the bottom of the sprite's area.
    for (int row = 0; row < picture.size.y; ++row)
        std::copy_n(&picture.distances[(picture.size.y - 1 - row) * picture.size.x], picture.size.x,
                    &pixels[(_cursor.y + row) * kAtlas.width + _cursor.x]);

    const Vec2 atlas(kAtlas.width, kAtlas.height);
    Sprite sprite{{picture.bottomLeft, picture.bottomLeft + Vec2(picture.size) / float(Typeface::kPixelsPerEm)},
                  {Vec2(_cursor) / atlas, Vec2(_cursor + picture.size) / atlas}};
    // The spare texel keeps neighbours apart when the texture is sampled at a glyph's edge.
    _cursor.x += picture.size.x + 1;
    _shelfHeight = std::max(_shelfHeight, picture.size.y + 1);
    return sprite;
}

void Font::RequestCharacters(std::string_view text, bool bold)
{
    if (isStandIn())
        return;
    TextLayout layout;
    layout.Shape(*this, text, bold);
    if (Engine::Get().options().waitsForBackgroundWork()) {
        for (const TextLayout::Glyph& glyph : layout.glyphs())
            SpriteOf(*glyph.typeface, glyph.shape.index);
        return;
    }

    TakeDrawn(false);
    std::vector<Key> glyphs;
    // Each glyph is asked for once: "hello" asks for its "l" a single time.
    for (const TextLayout::Glyph& glyph : layout.glyphs())
        if (const Key key(glyph.typeface, glyph.shape.index);
            !_sprites.contains(key) && !IsBeingDrawn(key) && !std::ranges::count(glyphs, key))
            glyphs.push_back(key);
    if (glyphs.empty())
        return;
    // The thread has its own copy of the list, so the original can be moved into the queue below.
    auto pictures = std::async(std::launch::async, [glyphs] {
        std::vector<Typeface::Picture> drawn;
        drawn.reserve(glyphs.size());
        for (const auto& [typeface, glyph] : glyphs)
            drawn.push_back(typeface->Render(glyph));
        return drawn;
    });
    _drawing.push_back({std::move(glyphs), std::move(pictures)});
}

void Font::TakeDrawn(bool wait)
{
    using namespace std::chrono_literals;
    // Looks at the front alone, so a batch that is ready waits behind an earlier one that is not.
    while (!_drawing.empty() && (wait || _drawing.front().pictures.wait_for(0s) == std::future_status::ready)) {
        Drawing drawn = std::move(_drawing.front());
        _drawing.pop_front();
        std::vector<Typeface::Picture> pictures = drawn.pictures.get();
        // The right side of the assignment is evaluated first, so the entry is made after any
        // reset in Pack and is not lost to it.
        for (size_t i = 0; i < pictures.size(); ++i)
            if (!_sprites.contains(drawn.glyphs[i]))
                _sprites[drawn.glyphs[i]] = Pack(pictures[i]);
    }
}

bool Font::IsBeingDrawn(const Key& glyph) const
{
    return std::ranges::any_of(_drawing,
                               [&](const Drawing& drawing) { return std::ranges::count(drawing.glyphs, glyph); });
}

}
