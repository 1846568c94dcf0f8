/*
 * Blends the slopes of pseudo-random gradients at the four corners of a cell, with no state, so
 * equal input gives equal noise.
 */
#include "engine/math/Noise.h"

#include "engine/math/Vector.h"

namespace qel {
namespace {

Vec2 GradientAt(uint32_t x, uint32_t y)
{
    constexpr float d = std::numbers::sqrt2_v<float> / 2;
    constexpr Vec2 kDirections[] = {{1, 0}, {d, d}, {0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}};

    uint32_t hash = x * 0x9e3779b1u ^ y * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The top three bits pick one of the eight directions.
    return kDirections[hash >> 29];
}

}

float PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;

    constexpr float kPeriod = 65536;
    const Vec2 cell = glm::floor(Vec2(x, y));
    const Vec2 within = Vec2(x, y) - cell;
    const auto slope = [&](Vec2 corner) {
        // Wrapping after the corner is added makes cell 65535 meet cell 0 without a seam, and
        // keeps negative cells valid as unsigned numbers.
        const Vec2 at = cell + corner;
        return glm::dot(GradientAt(uint32_t(Repeat(at.x, kPeriod)), uint32_t(Repeat(at.y, kPeriod))), within - corner);
    };

    // Its first and second derivatives vanish at 0 and 1, so cells join without creases.
    const Vec2 ease = within * within * within * (within * (within * 6.f - 15.f) + 10.f);
    const float noise =
        Lerp(Lerp(slope({0, 0}), slope({1, 0}), ease.x), Lerp(slope({0, 1}), slope({1, 1}), ease.x), ease.y);
    // Unit gradients reach at most about 0.707 either way, which this scales to 0.5.
    return Clamp01(0.5f + noise / std::numbers::sqrt2_v<float>);
}

}
