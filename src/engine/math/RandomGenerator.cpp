/*
 * Steps a 64-bit state and scrambles it into 32 bits, from which every other draw is made. The
 * order and number of draws are part of the result for a seed.
 */
#include "engine/math/RandomGenerator.h"

#include <bit>

namespace qel {

RandomGenerator::RandomGenerator(uint64_t seed)
{
    Bits();
    _state += seed;
    // Mixes the seed in before the first number is handed out.
    Bits();
}

uint32_t RandomGenerator::Bits()
{
    const uint64_t state = _state;
    _state = state * 6364136223846793005u + 1442695040888963407u;
    // The output comes from the state before the step, and its top five bits choose the rotation.
    return std::rotr(uint32_t((state >> 18 ^ state) >> 27), int(state >> 59));
}

int RandomGenerator::Range(int low, int high)
{
    if (high <= low)
        return low;
    // In 64 bits, since the span of two ints can overflow an int. For 3 to 8 the count is 5, and a
    // draw of half the full range gives 3 + 2 = 5.
    const auto count = uint64_t(int64_t(high) - low);
    return int(low + int64_t(Bits() * count >> 32));
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere()
{
    // Equal bands of height have equal area on a sphere, so an even height gives even points.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomGenerator::Rotation()
{
    // Shoemake's: a point drawn evenly from the sphere of unit quaternions.
    const float u = Value();
    const float a = Range(0.f, 2 * kPi);
    const float b = Range(0.f, 2 * kPi);
    const float low = std::sqrt(1 - u);
    const float high = std::sqrt(u);
    return Quat(high * std::cos(b), low * std::sin(a), low * std::cos(a), high * std::sin(b));
}

}
