#pragma once

#include "engine/ui/Rectangle.h"
#include "engine/ui/text/Typeface.h"

#include <deque>
#include <future>

namespace qel {

class Texture;

/// A family of typefaces, and the one texture that holds the glyphs that have been drawn from them.
/// The glyphs are distance fields, so they stay sharp at any size.
class Font final : public Asset {
public:
    struct Sprite {
        Area area;  ///< In ems, from the pen.
        Area uvs;
    };

    static void Describe(TypeBuilder<Font>& type);

    void OnLoaded() override;

    /// It has no typefaces, and takes the place of a font that is missing or damaged.
    bool isStandIn() const { return !_regular; }

    const Typeface& regular() const { return *_regular; }

    /// The first typeface that has the character.
    const Typeface& TypefaceFor(char32_t character, bool bold) const;

    /// Puts the glyph into the texture if it is not there yet. A full texture is begun afresh.
    Sprite SpriteOf(const Typeface& typeface, uint32_t glyph);

    /// Puts a text's glyphs into the texture ahead of the frame that shows them. They are drawn on another thread
    /// unless the engine waits for background work, and a glyph that is asked for before it is done is waited for.
    void RequestCharacters(std::string_view text, bool bold);

    int glyphCount() const { return int(_sprites.size()); }
    const std::shared_ptr<Texture>& texture();

private:
    using Key = std::pair<const Typeface*, uint32_t>;

    /// Glyphs that another thread draws.
    struct Drawing {
        std::vector<Key> glyphs;
        std::future<std::vector<Typeface::Picture>> pictures;
    };

    Sprite Pack(const Typeface::Picture& picture);

    /// Packs what has been drawn, in the order in which it was asked for, and with `wait` all that is on its way.
    void TakeDrawn(bool wait);
    bool IsBeingDrawn(const Key& glyph) const;

    std::shared_ptr<Typeface> _regular;
    std::shared_ptr<Typeface> _bold;
    std::vector<std::shared_ptr<Typeface>> _fallbacks;

    std::shared_ptr<Texture> _texture;
    std::map<Key, Sprite> _sprites;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
    std::deque<Drawing> _drawing;  ///< Last, so that it is waited for before the typefaces go.
};

}
