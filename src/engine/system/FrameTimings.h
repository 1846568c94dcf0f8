#pragma once

namespace qel {

/// Where the wall-clock time of a frame went, in seconds. For overlays and benchmarks: no rule may depend on it.
struct FrameTimings {
    float input = 0;  ///< Includes waiting for the headset.
    float logic = 0;  ///< Loading, hooks, routines, animation and the other simulations.
    float physics = 0;
    float sound = 0;
    float draw = 0;

    float total() const { return input + logic + physics + sound + draw; }
};

}
