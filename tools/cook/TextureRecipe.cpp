/*
 * Paints a square picture by laying each layer's pattern over a ground colour, while adding up a
 * relief alongside. ValueAt gives a layer's pattern at a point, with FractalNoise behind both the
 * noise and the wobble, and Make turns that value into cover. A second pass writes the colours or
 * the slopes of the relief; it must come second because a slope needs its neighbours' finished
 * heights.
 */
#include "cook/TextureRecipe.h"

#include "engine/math/Noise.h"
#include "engine/math/RandomGenerator.h"

#include <stb_image_write.h>

namespace qel {
namespace {

using Layer = TextureRecipe::Layer;
using Pattern = TextureRecipe::Pattern;

/// Each octave is twice as fine and half as strong. The noise is blended with itself a picture away, so that it tiles.
float FractalNoise(Vec2 uv, Vec2 cells, int octaves, int seed)
{
    float sum = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength /= 2) {
        // Each octave of each seed gets its own part of the noise. With at most 8 octaves the
        // numbers do not meet: seed 0 ends at 8 and seed 1 begins at 9.
        const Vec2 origin = Vec2(37.3f, 11.7f) * float(seed * 8 + octave + 1);
        float blend = 0;
        float power = 0;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 at = origin + (uv - corner) * cells;
            const float weight = (1 - std::abs(uv.x - corner.x)) * (1 - std::abs(uv.y - corner.y));
            blend += weight * (PerlinNoise(at.x, at.y) - 0.5f);
            power += weight * weight;
        }
        // Averaging unlike noises flattens them, and this restores the contrast. In the middle the
        // four weights are 0.25, so the power is 0.25 and the blend is doubled.
        sum += strength * blend / std::sqrt(power);
    }
    return Clamp01(0.5f + sum);
}

float ValueAt(const Layer& layer, Vec2 uv)
{
    if (layer.wobble != 0)
        uv = glm::fract(uv + layer.wobble *
                                 (Vec2(FractalNoise(uv, Vec2(8), 3, 101), FractalNoise(uv, Vec2(8), 3, 102)) - 0.5f));

    const Vec2 grid = uv * layer.cells;
    // Wrapping keeps a brick cut by the side whole: with 4 cells and a stagger of 0.5, x = 3.75 in
    // row 1 becomes 0.25, in the same brick as x = 0.
    const Vec2 wall(Repeat(grid.x + std::floor(grid.y) * layer.stagger, layer.cells.x), grid.y);
    switch (layer.pattern) {
    case Pattern::Noise: return FractalNoise(uv, layer.cells, layer.octaves, layer.seed);
    case Pattern::Bricks:
        // Column 3 of row 2 with seed 1 seeds the generator with 1,002,003, so all points of a
        // brick draw the same value.
        return RandomGenerator(uint64_t(int(wall.x) + 1000 * int(wall.y)) + 1'000'000 * uint64_t(layer.seed)).Value();
    case Pattern::Disc: return Clamp01(1 - 2 * Length(glm::fract(grid) - 0.5f));
    case Pattern::Stripes: return PingPong(2 * (grid.x + grid.y), 1);
    case Pattern::Gradient: return uv.y;
    case Pattern::Mortar: break;
    }
    // Measured in the picture rather than in bricks, so that joints are equally wide both ways
    // even when the bricks are not square.
    const Vec2 fromJoint = (0.5f - glm::abs(glm::fract(wall) - 0.5f)) / layer.cells;
    return Clamp01(1 - 2 * std::min(fromJoint.x, fromJoint.y) * std::max(layer.cells.x, layer.cells.y));
}

}

void TextureRecipe::Layer::Describe(TypeBuilder<Layer>& type)
{
    type.Field("pattern", &Layer::pattern)
        .Field("cells", &Layer::cells)
        .Field("octaves", &Layer::octaves)
        .Field("seed", &Layer::seed)
        .Field("stagger", &Layer::stagger)
        .Field("wobble", &Layer::wobble)
        .Field("range", &Layer::range)
        .Field("colour", &Layer::colour)
        .Field("height", &Layer::height);
}

void TextureRecipe::Describe(TypeBuilder<TextureRecipe>& type)
{
    type.Field("size", &TextureRecipe::_size)
        .Field("ground", &TextureRecipe::_ground)
        .Field("layers", &TextureRecipe::_layers)
        .Field("normalMap", &TextureRecipe::_normalMap);
}

void TextureRecipe::Make(const std::filesystem::path& file) const
{
    if (_size < 1 || _size > 2048)
        throw ContentError("a texture's size must be from 1 to 2048");
    for (const Layer& layer : _layers)
        if (layer.octaves < 1 || layer.octaves > 8 || Length(layer.cells) > 4096)
            throw ContentError("a layer needs 1 to 8 octaves and at most 4096 cells");

    // Rows run from the top, as the file's do.
    std::vector<Colour> colours(size_t(_size * _size), _ground);
    std::vector<float> relief(colours.size());
    for (int i = 0; i < std::ssize(colours); ++i) {
        // Taken at the pixel's middle, with v upwards: in a picture of 4, the first pixel is at
        // (0.125, 0.875).
        const Vec2 uv = (Vec2(i % _size, _size - 1 - i / _size) + 0.5f) / float(_size);
        for (const Layer& layer : _layers) {
            const float cover = SmoothStep(0, 1, InverseLerp(layer.range.x, layer.range.y, ValueAt(layer, uv)));
            colours[i] = Lerp(colours[i], layer.colour.WithAlpha(1), cover * layer.colour.a);
            // The colour's alpha has no part here, so a layer with an alpha of 0 shapes the relief
            // without painting.
            relief[i] += cover * layer.height;
        }
    }

    const auto heightAt = [&](int x, int y) {
        // Neighbours wrap round the sides, so the slopes tile as well. Adding `_size` keeps -1
        // from giving a negative index.
        return relief[(y + _size) % _size * _size + (x + _size) % _size] * float(_size);
    };
    std::vector<uint8_t> bytes;
    for (int i = 0; i < std::ssize(colours); ++i) {
        const int x = i % _size, y = i / _size;
        // The heights are two pixels apart, hence the 2 in z. Flat ground gives (0.5, 0.5, 1),
        // written as 128, 128, 255.
        const Vec3 normal =
            Normalised({heightAt(x - 1, y) - heightAt(x + 1, y), heightAt(x, y + 1) - heightAt(x, y - 1), 2}) * 0.5f +
            0.5f;
        const Colour pixel = _normalMap ? Colour::Rgb(normal.x, normal.y, normal.z) : colours[i];
        for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            bytes.push_back(uint8_t(std::lround(Clamp01(channel) * 255)));
    }
    if (!stbi_write_png(file.c_str(), _size, _size, 4, bytes.data(), 0))
        throw ContentError(file, "cannot be written");
}

}
