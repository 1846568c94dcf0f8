/*
 * Converts colours between sRGB, linear light and hex text. Alpha is never curved, only copied or
 * scaled.
 */
#include "engine/math/Colour.h"

#include <fmt/core.h>

#include <charconv>

namespace qel {

Colour Colour::FromLinear(Vec4 light)
{
    // The straight part near zero also takes negative values, which the power would turn into NaN.
    const auto encode = [](float x) { return x <= 0.0031308f ? x * 12.92f : 1.055f * std::pow(x, 1 / 2.4f) - 0.055f; };
    return {encode(light.x), encode(light.y), encode(light.z), light.w};
}

Vec4 Colour::linear() const
{
    const auto decode = [](float x) { return x <= 0.04045f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f); };
    return {decode(r), decode(g), decode(b), a};
}

std::optional<Colour> Colour::FromHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12345g" is refused here.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: 0xff8000 becomes 0xff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return float(bits >> shift & 0xff) / 255; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

std::string Colour::hex() const
{
    // Clamping loses anything brighter than 1. A channel of 0.5 gives 127.5, which rounds to 128
    // and prints as 80.
    const auto byte = [](float x) { return std::lround(Clamp01(x) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}
