/*
 * Plays the part of a headset from values that a caller sets. Begin and Poll both copy them into
 * the rig's state through Report, where seconds of 0 leave the velocities at zero. Pulses come the
 * other way: Vibrate stores them until TakePulses hands them over.
 */
#include "engine/xr/ScriptedDriver.h"

#include "engine/system/Time.h"
#include "engine/xr/Rig.h"

namespace qel {
namespace {

constexpr size_t kMostPulses = 4096;

}

void ScriptedDriver::Controller::Press(ControllerButton button, bool down)
{
    pressed.Set(button, down);
    if (button == ControllerButton::Trigger)
        trigger = down;
    if (button == ControllerButton::Grip)
        grip = down;
}

ScriptedDriver& ScriptedDriver::Get()
{
    return dynamic_cast<ScriptedDriver&>(Rig::Get().driver());
}

ScriptedDriver::ScriptedDriver()
{
    head.pose.position = {0, eyeHeight, 0};
    hands.left.pose.position = {-0.2f, 1.1f, 0.3f};
    hands.right.pose.position = {0.2f, 1.1f, 0.3f};
    _pulses.reserve(kMostPulses);
}

std::vector<ScriptedDriver::Pulse> ScriptedDriver::TakePulses()
{
    // Copied rather than moved, so that _pulses keeps the capacity reserved in the constructor.
    std::vector<Pulse> taken = _pulses;
    _pulses.clear();
    return taken;
}

void ScriptedDriver::Poll(RigState& state)
{
    // Where the player is put before the first frame is where they start, not somewhere they leapt to.
    Report(state, Time::frame() > 1 ? Time::unscaledDelta() : 0);
}

void ScriptedDriver::Vibrate(Hand hand, float strength, float seconds)
{
    // The older half goes at once: the 4097th pulse drops the first 2048, and the next 2047 need
    // no shifting.
    if (_pulses.size() == kMostPulses)
        _pulses.erase(_pulses.begin(), _pulses.begin() + kMostPulses / 2);
    _pulses.push_back({hand, strength, seconds, Time::frame()});
}

void ScriptedDriver::Report(RigState& state, float seconds) const
{
    state.head.MoveTo(head.pose, head.isTracked, seconds);
    for (const Hand hand : kHands) {
        state.hands[hand].MoveTo(hands[hand].pose, hands[hand].isTracked, seconds);
        // Assigns only the buttons, trigger, grip and stick, and so leaves what MoveTo has just
        // worked out.
        static_cast<ControllerInput&>(state.hands[hand]) = hands[hand];
    }
    state.controllerModel = controllerModel;
    state.setUpName = setUpName;
    state.trackingOrigin = trackingOrigin;
    state.eyeHeight = eyeHeight;
    state.hasFocus = hasFocus;
    state.fire = fire;
}

}
