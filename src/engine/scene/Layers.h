#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace qel {

class Json;
class Reader;

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;

/// -1 if the project has no such layer.
int LayerNamed(std::string_view name);

/// Empty if the layer has no name.
std::string_view LayerName(int layer);

/// Content gives a layer by its name.
int ReadLayer(const Json& json);

/// A set of layers. In content it is a list of their names, "all", or { "except": [...] }.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }

    /// Empty for a number that is no layer.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    void Read(Reader& reader, const Json& json);
};

}
