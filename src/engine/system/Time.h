#pragma once

#include "engine/system/Service.h"

#include <cstdint>

namespace qel {

/// The game's clocks, in seconds. Scaled time stands still while the game is paused; unscaled time does not.
class Time : public Service<Time> {
public:
    static constexpr float kPhysicsStep = 1.f / 72;

    /// A longer frame could leap over the last 1/15 s of a clip, which is where a level's script pauses and loops.
    static constexpr float kLongestFrame = 1.f / 20;

    static double now() { return Get()._now; }
    static double unscaledNow() { return Get()._unscaledNow; }

    /// The length of this frame, or of the physics step during one.
    static float delta() { return Get()._delta; }
    static float unscaledDelta() { return Get()._unscaledDelta; }

    /// The first frame is 1.
    static int64_t frame() { return Get()._frame; }

    /// A change takes effect with the next frame.
    static float scale() { return Get()._scale; }
    static void setScale(float scale) { Get()._scale = scale > 0 ? scale : 0; }

    /// How far the frame is ahead of the last physics step, as a fraction of a step.
    static float physicsLag() { return float(Get()._physicsDebt / kPhysicsStep); }

private:
    friend class Engine;

    void BeginFrame(float seconds);

    /// False when physics has caught up with the frame.
    bool BeginPhysicsStep();

    double _now = 0;
    double _unscaledNow = 0;
    double _physicsDebt = 0;
    float _delta = 0;
    float _frameDelta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    int64_t _frame = 0;
};

}
