#include "engine/xr/Rig.h"

#include "engine/xr/PoseTracker.h"

namespace qel {
namespace {

/// An axis lets go lower than it presses, so that a finger that rests at the threshold does not chatter.
constexpr float kPressAt = 0.55f;
constexpr float kReleaseAt = 0.45f;

void DeriveButtons(ControllerInput& input, const ControllerInput& before)
{
    const auto derive = [&](ControllerButton button, float axis) {
        input.pressed.Set(button, axis >= (before.pressed.Has(button) ? kReleaseAt : kPressAt));
        if (axis > 0)
            input.touched.Set(button, true);
    };
    derive(ControllerButton::Trigger, input.trigger);
    derive(ControllerButton::Grip, input.grip);
    if (input.stick != Vec2())
        input.touched.Set(ControllerButton::Stick, true);
    input.touched.bits |= input.pressed.bits;
}

}

Rig::Rig(std::unique_ptr<RigDriver> driver) : _driver(std::move(driver))
{
    _driver->Begin(_now);
}

bool Rig::WentDown(Hand hand, ControllerButton button) const
{
    return IsDown(hand, button) && !previous(hand).pressed.Has(button);
}

bool Rig::WentUp(Hand hand, ControllerButton button) const
{
    return !IsDown(hand, button) && previous(hand).pressed.Has(button);
}

Vec2 Rig::navigationAxes() const
{
    const Vec2 left = _now.hands.left.stick;
    const Vec2 right = _now.hands.right.stick;
    return Length(right) > Length(left) ? right : left;
}

void Rig::Vibrate(Hand hand, float strength, float seconds)
{
    _driver->Vibrate(hand, Clamp01(strength), std::max(seconds, 0.f));
}

void Rig::setFoveation(FoveationLevel level)
{
    _foveation = level;
    _driver->SetFoveation(level);
}

void Rig::Update()
{
    _before = _now;
    _driver->Poll(_now);
    for (const Hand hand : kHands) {
        ControllerInput& input = _now.hands[hand];
        if (_now.hasFocus)
            DeriveButtons(input, _before.hands[hand]);
        else
            input = {};
    }
    _trackers.ForEach([](PoseTracker& tracker) { tracker.Follow(); });

    if (_now.hasFocus != _before.hasFocus)
        (_now.hasFocus ? focusGained : focusLost).Raise();
}

}
