/*
 * Computes each pixel of a 256 by 16 colour table from its place in the strip and writes the
 * result as a PNG.
 */
#include "cook/GradingRecipe.h"

#include <stb_image_write.h>

namespace qel {
namespace {

constexpr int kSide = 16;

}

void GradingRecipe::Describe(TypeBuilder<GradingRecipe>& type)
{
    type.Field("saturation", &GradingRecipe::_saturation)
        .Field("contrast", &GradingRecipe::_contrast)
        .Field("tint", &GradingRecipe::_tint)
        .Field("lift", &GradingRecipe::_lift);
}

void GradingRecipe::Make(const std::filesystem::path& file) const
{
    // Rows run from the top, as the file's do: the first is the greenest.
    std::vector<uint8_t> bytes;
    for (int row = kSide - 1; row >= 0; --row)
        for (int column = 0; column < kSide * kSide; ++column) {
            // Column 37 is red 5 in slice 2, so `from` has 5/15 red and 2/15 blue.
            const Vec3 from = Vec3(column % kSide, row, column / kSide) / float(kSide - 1);
            const float grey = glm::dot(from, Vec3(0.299f, 0.587f, 0.114f));
            Vec3 to = glm::mix(Vec3(grey), from, _saturation);
            to = (to - 0.5f) * _contrast + 0.5f;
            to = to * Vec3(_tint.r, _tint.g, _tint.b) + Vec3(_lift.r, _lift.g, _lift.b) * (1.f - to);
            // Contrast, tint and lift can push a channel outside 0 to 1, and without the clamp it
            // would wrap round in the byte.
            for (const float channel : {to.x, to.y, to.z, 1.f})
                bytes.push_back(uint8_t(std::lround(Clamp01(channel) * 255)));
        }
    if (!stbi_write_png(file.c_str(), kSide * kSide, kSide, 4, bytes.data(), 0))
        throw ContentError(file, "cannot be written");
}

}
