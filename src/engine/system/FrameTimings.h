#pragma once

#include <optional>

namespace qel {

/// Where the wall-clock time of a frame went, in seconds. For overlays and benchmarks: no rule may depend on it.
struct FrameTimings {
    float input = 0;  ///< Includes waiting for the headset.
    float logic = 0;  ///< Loading, hooks, routines, animation and the other simulations.
    float physics = 0;
    float sound = 0;
    float draw = 0;

    /// What the graphics card spent on a recent frame. None until a frame has been drawn and the card has said.
    std::optional<float> gpu;

    float total() const { return input + logic + physics + sound + draw; }

    /// What the processor spent on the frame, without the wait for the headset.
    float cpu() const { return logic + physics + sound + draw; }
};

}
