/*
 * Advances the clocks and pays scaled time out to physics in fixed steps.
 */
#include "engine/system/Time.h"

namespace qel {

void Time::BeginFrame(float seconds)
{
    ++_frame;
    _unscaledDelta = seconds;
    _unscaledNow += seconds;
    _delta = _frameDelta = seconds * _scale;
    _now += _delta;
    _physicsDebt += _delta;
}

bool Time::BeginPhysicsStep()
{
    const bool due = _physicsDebt >= kPhysicsStep;
    // The remainder carries over: 0.03 s pays for two steps and leaves about 0.002.
    if (due)
        _physicsDebt -= kPhysicsStep;
    // Only the call that returns false puts the frame's own length back.
    _delta = due ? kPhysicsStep : _frameDelta;
    return due;
}

}
