#pragma once

#include <cstdint>

namespace qel {

/// The hooks that are called often enough that a component without them must cost nothing.
enum class Hook {
    // World keeps a list of components for each of these.
    PhysicsStep,
    Frame,
    LateFrame,
    DrawDebug,

    FirstFrame,
    TransformChanged,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

inline constexpr int kListedHookCount = 4;

struct HookSet {
    uint16_t bits = 0;

    constexpr bool Has(Hook hook) const { return bits >> int(hook) & 1; }
    constexpr void Set(Hook hook, bool has) { bits |= uint16_t(has << int(hook)); }
};

/// Where a class's hooks come among those of others. Within one order they run as their components were enabled.
enum class HookOrder : uint8_t {
    Engine,  ///< The engine's own components, which must be ready before any rule runs.
    Early,
    Normal,
    Late,
};

inline constexpr int kHookOrderCount = 4;

}
