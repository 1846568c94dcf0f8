/*
 * Draws a video frame by frame and has ffmpeg encode it as H.264. Make checks the settings and
 * writes the frames one after another to a scratch file of bare pixels. DrawFrame paints the
 * layers in order over the ground, so later ones cover earlier ones, then adds scan lines and
 * grain on top of them all.
 */
#include "cook/VideoRecipe.h"

#include "cook/Program.h"
#include "engine/math/RandomGenerator.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

namespace qel {
namespace {

using Layer = VideoRecipe::Layer;

/// Rows run from the top.
void Paint(std::vector<Colour>& pixels, int width, int height, const Layer& layer, float time)
{
    if (layer.period > 0)
        time = Repeat(time, layer.period);
    const Vec2 size(width, height);
    // The curves count y upwards, while rows count down.
    const Vec2 centre = Vec2(layer.x.Evaluate(time), 1 - layer.y.Evaluate(time)) * size;
    const Vec2 half = Vec2(layer.width.Evaluate(time), layer.height.Evaluate(time)) * size / 2.f;
    const float opacity = layer.colour.a * layer.opacity.Evaluate(time);
    if (half.x <= 0 || half.y <= 0 || opacity <= 0)
        return;

    // The edge is a fraction of the half size, and at least one pixel: with a half of 50 it is no
    // less than 0.02. The return above keeps this from dividing by zero.
    const Vec2 edge = glm::max(Vec2(layer.softness), 1.f / half);
    // Clamping keeps the loops inside the frame when a shape hangs over its side. The added 1
    // makes up for the fraction lost in turning to integers.
    const glm::ivec2 from = glm::clamp(centre - half, Vec2(0), size),
                     to = glm::clamp(centre + half + 1.f, Vec2(0), size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 out = glm::abs(Vec2(x, y) + 0.5f - centre) / half;
            // `out` is 0 at the centre and 1 at the rim, so this rises from 0 at the rim to 1 at
            // the inner end of the soft edge. Length makes the disc an ellipse when its sides
            // differ.
            const Vec2 inside = (1.f - (layer.shape == VideoRecipe::Shape::Disc ? Vec2(Length(out)) : out)) / edge;
            Colour& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
            pixel = Lerp(pixel, layer.colour, opacity * SmoothStep(0, 1, std::min(inside.x, inside.y)));
        }
    }
}

}

void VideoRecipe::Layer::Describe(TypeBuilder<Layer>& type)
{
    type.Field("shape", &Layer::shape)
        .Field("colour", &Layer::colour)
        .Field("x", &Layer::x)
        .Field("y", &Layer::y)
        .Field("width", &Layer::width)
        .Field("height", &Layer::height)
        .Field("opacity", &Layer::opacity)
        .Field("period", &Layer::period)
        .Field("softness", &Layer::softness);
}

void VideoRecipe::Describe(TypeBuilder<VideoRecipe>& type)
{
    type.Field("width", &VideoRecipe::_width)
        .Field("height", &VideoRecipe::_height)
        .Field("frameRate", &VideoRecipe::_frameRate)
        .Field("length", &VideoRecipe::_length)
        .Field("ground", &VideoRecipe::_ground)
        .Field("layers", &VideoRecipe::_layers)
        .Field("scanLines", &VideoRecipe::_scanLines)
        .Field("grain", &VideoRecipe::_grain);
}

std::string VideoRecipe::DrawFrame(int frame) const
{
    std::vector<Colour> pixels(size_t(_width * _height), _ground);
    for (const Layer& layer : _layers)
        Paint(pixels, _width, _height, layer, float(frame) / float(_frameRate));

    // Seeded by the frame's number, so the grain changes from frame to frame but not between runs.
    RandomGenerator chance(frame);
    std::string bytes;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        // Of every four rows, the first two keep their light and the next two are dimmed.
        const float light = i / _width % 4 < 2 ? 1 : 1 - _scanLines;
        // One speck serves all three channels, which keeps the grain grey. It shifts them by at
        // most half of `_grain`.
        const float speck = _grain * (chance.Value() - 0.5f);
        for (const float channel : {pixels[i].r, pixels[i].g, pixels[i].b})
            bytes.push_back(char(std::lround(Clamp01(channel * light + speck) * 255)));
    }
    return bytes;
}

void VideoRecipe::Make(const std::filesystem::path& file) const
{
    // The sides must be even because yuv420p stores colour at half the width and height.
    for (const int side : {_width, _height})
        if (side < 16 || side > 1024 || side % 2 != 0)
            throw ContentError("a video's width and height must be even, and from 16 to 1024");
    // Stays a float until its range is checked, as converting too large a float to an int is
    // undefined. 2.5 seconds at 24 a second make 60 frames.
    const float frames = std::round(_length * float(_frameRate));
    if (_frameRate < 1 || _frameRate > 60 || frames < 2 || frames > 1800)
        throw ContentError("a video needs from 2 to 1800 frames, at 1 to 60 a second");

    // The file has no header, so ffmpeg must be told the pixel format, size and rate before its
    // "-i", and they must match what DrawFrame returns.
    const ScratchFile raw(file, ".rgb");
    std::ofstream out(raw.path(), std::ios::binary);
    for (int frame = 0; frame < int(frames); ++frame)
        out << DrawFrame(frame);
    // The stream is still open when ffmpeg reads the file, so the last frames must be flushed
    // first. This also catches a write that failed earlier.
    if (!out.flush())
        throw ContentError(raw.path(), "cannot be written");

    // clang-format off
    RunProgram({"ffmpeg", "-v", "error", "-y",
                "-f", "rawvideo", "-pixel_format", "rgb24", "-video_size", fmt::format("{}x{}", _width, _height),
                "-framerate", std::to_string(_frameRate), "-i", raw.path(),
                "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-pix_fmt", "yuv420p", "-threads", "1",
                "-g", std::to_string(_frameRate), "-movflags", "+faststart", absolute(file)});
    // clang-format on
}

}
