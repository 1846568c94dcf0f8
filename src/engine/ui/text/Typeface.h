#pragma once

#include "engine/data/Asset.h"
#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace qel {

/// One TrueType font. All lengths are in ems, with y up from the baseline.
class Typeface final : public Asset {
public:
    static constexpr std::array kExtensions = {".ttf"};
    static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);

    static constexpr int kPixelsPerEm = 48;

    struct Glyph {
        uint32_t index;
        uint32_t source;  ///< Of the first character that it stands for.
        Vec2 offset;
        float advance;
    };

    /// A glyph's distance field, with rows from the top. 128 is on the outline, and more is inside.
    struct Picture {
        glm::ivec2 size;
        Vec2 bottomLeft;
        std::vector<uint8_t> distances;
    };

    explicit Typeface(std::string bytes);
    ~Typeface() override;

    bool Has(char32_t character) const;
    float ascent() const;
    float descent() const;

    /// Replaces `glyphs` with those of the characters from `begin` to `end`, kerned and joined.
    void Shape(std::span<const uint32_t> text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const;

    /// On any thread, one at a time: it draws from outlines of its own.
    Picture Render(uint32_t glyph) const;

private:
    struct Faces;
    struct Outlines;
    std::unique_ptr<Faces> _faces;
    std::unique_ptr<Outlines> _drawing;
};

}
