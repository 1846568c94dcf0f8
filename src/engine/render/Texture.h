#pragma once

#include "engine/data/Asset.h"
#include "engine/math/Colour.h"

#include <span>
#include <vector>

namespace qel {

/// Pixels of one byte a channel, in rows from the bottom and then in slices or faces.
/// Whether they are sRGB colours or plain numbers is for the shader that samples them to say.
class Texture final : public Asset {
public:
    static constexpr std::array kExtensions = {".png"};
    static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);

    static constexpr int kLargestSide = 8192;

    enum class Shape {
        Flat,
        Volume,
        Cube,  ///< Six square faces: +x, -x, +y, -y, +z, -z, each as it is seen from the middle.
    };

    enum class Format {
        Rgba,
        Single,  ///< Always a plain number. A shader reads it in all four channels.
    };

    struct Layout {
        int width = 1;
        int height = 1;
        int depth = 1;
        Shape shape = Shape::Flat;
        Format format = Format::Rgba;
        bool mipmaps = false;
        bool repeats = false;

        size_t byteCount() const { return size_t(width) * height * depth * (format == Format::Rgba ? 4 : 1); }
        bool operator==(const Layout&) const = default;
    };

    /// Without pixels it is clear. Throws a ContentError if they do not fit the layout.
    explicit Texture(const Layout& layout, std::vector<uint8_t> pixels = {});

    static std::shared_ptr<Texture> Solid(Colour colour, Shape shape = Shape::Flat);

    const Layout& layout() const { return _layout; }
    int width() const { return _layout.width; }
    int height() const { return _layout.height; }

    std::span<const uint8_t> pixels() const { return _pixels; }
    Colour PixelAt(int x, int y, int slice = 0) const;

    /// The pixels, to be changed before the next frame is drawn.
    std::span<uint8_t> Edit();

    /// As Edit, with another layout and all pixels clear.
    std::span<uint8_t> Reset(const Layout& layout);

    /// Grows with each edit.
    uint32_t revision() const { return _revision; }

    /// Of a flat texture.
    std::string EncodePng() const;

private:
    Layout _layout;
    std::vector<uint8_t> _pixels;
    uint32_t _revision = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}
