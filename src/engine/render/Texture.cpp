/*
 * Turns PNG pictures into pixels and back, and keeps the pixels at exactly the size that their
 * layout asks for. A layout that is handed in is checked before memory is sized by it. Files start
 * at the top row and textures at the bottom, so Decode and EncodePng both turn the rows over. Edit
 * and Reset raise the revision, which tells users of the pixels that they may have changed.
 */
#include "engine/render/Texture.h"

#include "engine/data/ContentError.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace qel {
namespace {

void RequireSound(const Texture::Layout& layout)
{
    for (const int side : {layout.width, layout.height, layout.depth})
        if (side < 1 || side > Texture::kLargestSide)
            throw ContentError(fmt::format("a texture's sides must be from 1 to {} pixels", Texture::kLargestSide));
    if (layout.shape == Texture::Shape::Cube && (layout.width != layout.height || layout.depth != 6))
        throw ContentError("a cube texture needs six square faces");
    if (layout.shape == Texture::Shape::Flat && layout.depth != 1)
        throw ContentError("a flat texture has one slice");
}

/// Files have their top row first.
std::vector<uint8_t> UpsideDown(std::span<const uint8_t> pixels, int height)
{
    // In bytes, whatever the format. This holds for one slice only, as the height alone gives the
    // number of rows.
    const size_t row = pixels.size() / height;
    std::vector<uint8_t> turned(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[y * row], row, &turned[(height - 1 - y) * row]);
    return turned;
}

}

std::shared_ptr<Asset> Texture::Decode(std::string bytes, std::string_view)
{
    const auto* file = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = int(bytes.size());
    Layout layout{.mipmaps = true, .repeats = true};
    if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(file, size, &layout.width, &layout.height, nullptr))
        throw ContentError("this is not a PNG picture");
    // Checked from the file's header, so that a picture with too long a side is refused before it
    // is unpacked.
    RequireSound(layout);

    // The 4 makes stb give four channels whatever the file has, which is what byteCount expects of
    // Rgba. The pointer frees them even if a later step throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file, size, &layout.width, &layout.height, nullptr, 4), stbi_image_free);
    if (!pixels)
        throw ContentError("the picture is damaged");
    return std::make_shared<Texture>(layout, UpsideDown({pixels.get(), layout.byteCount()}, layout.height));
}

Texture::Texture(const Layout& layout, std::vector<uint8_t> pixels) : _layout(layout), _pixels(std::move(pixels))
{
    RequireSound(layout);
    if (!_pixels.empty() && _pixels.size() != layout.byteCount())
        throw ContentError("the texture's pixels do not fit its size");
    // This changes only an empty vector, since any other has the right size by now. The added
    // bytes are zero.
    _pixels.resize(layout.byteCount());
}

TexturePtr Texture::Solid(Colour colour, Shape shape)
{
    const Layout layout{.depth = shape == Shape::Cube ? 6 : 1, .shape = shape};
    std::vector<uint8_t> pixels;
    // Each round adds one pixel of four bytes, so a cube takes six rounds to reach 24. A channel
    // of 0.5 becomes 128.
    while (pixels.size() < layout.byteCount())
        for (const float channel : {colour.r, colour.g, colour.b, colour.a})
            pixels.push_back(uint8_t(std::lround(Clamp01(channel) * 255)));
    return std::make_shared<Texture>(layout, std::move(pixels));
}

Colour Texture::PixelAt(int x, int y, int slice) const
{
    // In a texture 4 wide and 2 high, x 1 and y 1 of slice 1 is pixel (1 * 2 + 1) * 4 + 1 = 13,
    // which starts at byte 52 in Rgba.
    const size_t index = (size_t(slice) * height() + y) * width() + x;
    const auto channel = [&](int i) {
        // A Single texture has one byte a pixel, which is given for all four channels, alpha too.
        return float(_pixels.at(_layout.format == Format::Rgba ? index * 4 + i : index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::span<uint8_t> Texture::Edit()
{
    // Counted when the span is given out, not when it is written to, so a later round of changes
    // needs a new call.
    ++_revision;
    return _pixels;
}

std::span<uint8_t> Texture::Reset(const Layout& layout)
{
    RequireSound(layout);
    _layout = layout;
    // This may move the storage, so spans from earlier calls must not be used afterwards.
    _pixels.assign(layout.byteCount(), 0);
    return Edit();
}

std::string Texture::EncodePng() const
{
    std::string file;
    // It captures nothing, because stb takes a plain function pointer. The string comes back
    // through `to`, and may be filled in several pieces.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &file, width(), height(), _layout.format == Format::Rgba ? 4 : 1,
                           UpsideDown(_pixels, height()).data(), 0);
    return file;
}

}
