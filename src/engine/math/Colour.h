#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace qel {

/// A colour as an artist picks it: sRGB, with straight alpha. Above 1 is brighter than white.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Colour Rgb(float r, float g, float b) { return {r, g, b, 1}; }
    static Colour FromLinear(Vec4 light);

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Colour> FromHex(std::string_view text);

    /// As "#RRGGBBAA".
    std::string hex() const;

    /// In proportion to light, which is what shaders add and multiply.
    Vec4 linear() const;

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Colour operator+(Colour c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Colour operator*(Colour c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Colour operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kClear{0, 0, 0, 0};
inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kRed{1, 0, 0, 1};
inline constexpr Colour kGreen{0, 1, 0, 1};
inline constexpr Colour kBlue{0, 0, 1, 1};
inline constexpr Colour kYellow{1, 1, 0, 1};

/// `t` is clamped to 0..1, and both ends are exact.
constexpr Colour Lerp(Colour from, Colour to, float t)
{
    return from * (1 - Clamp01(t)) + to * Clamp01(t);
}

}
