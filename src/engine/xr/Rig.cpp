/*
 * Polls a driver for the head, hands and focus, and turns analogue axes into button presses.
 * Update keeps the last state, polls a new one, derives the buttons, moves the trackers and raises
 * focus events, in that order. WentDown and WentUp compare the two states. Vibration, guiding and
 * foveation go straight through to the driver.
 */
#include "engine/xr/Rig.h"

#include "engine/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/xr/PoseTracker.h"
#include "engine/xr/ScriptedDriver.h"

namespace qel {
namespace {

/// An axis lets go lower than it presses, so that a finger that rests at the threshold does not chatter.
constexpr float kPressAt = 0.55f;
constexpr float kReleaseAt = 0.45f;

std::string ToText(Vec3 v)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

void DeriveButtons(ControllerInput& input, const ControllerInput& before)
{
    const auto derive = [&](ControllerButton button, float axis) {
        // The threshold depends on the last state: an axis that rises to 0.5 is not pressed, but
        // one that falls from 0.6 to 0.5 still is, until it drops below 0.45.
        input.pressed.Set(button, axis >= (before.pressed.Has(button) ? kReleaseAt : kPressAt));
        if (axis > 0)
            input.touched.Set(button, true);
    };
    derive(ControllerButton::Trigger, input.trigger);
    derive(ControllerButton::Grip, input.grip);
    if (input.stick != Vec2())
        input.touched.Set(ControllerButton::Stick, true);
    // Whatever is pressed also counts as touched, even if the driver reported only the press.
    input.touched.bits |= input.pressed.bits;
}

}

Rig::Rig()
{
    // The scripted driver stands in from the start, so the other methods can call the driver
    // without checking for null.
    SetDriver(std::make_shared<ScriptedDriver>());
}

void Rig::SetDriver(std::shared_ptr<RigDriver> driver)
{
    _driver = std::move(driver);
    _now = {};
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
    // The stick that is pushed further wins, and a tie goes to the left.
    return Length(right) > Length(left) ? right : left;
}

void Rig::Vibrate(Hand hand, float strength, float seconds)
{
    _driver->Vibrate(hand, Clamp01(strength), std::max(seconds, 0.f));
}

void Rig::Guide(Hand hand, const HeldWay& way)
{
    // The head's parent is the space in which devices are tracked, so the place and direction are
    // brought from the world into it. Without a followed head or a parent they pass unchanged.
    const Transform* space = _headTransform ? _headTransform->parent() : nullptr;
    if (!space)
        return _driver->Guide(hand, way);
    _driver->Guide(hand, {space->InverseTransformPoint(way.at), space->InverseTransformDirection(way.way), way.room,
                          way.perDegree});
}

void Rig::Refuse(Hand hand)
{
    _driver->Refuse(hand);
}

void Rig::setFoveation(FoveationLevel level)
{
    _foveation = level;
    _driver->SetFoveation(level);
}

void Rig::Update()
{
    // This must come before the poll, or presses and releases could not be told from held buttons.
    _before = _now;
    _driver->Poll(_now);
    for (const Hand hand : kHands) {
        ControllerInput& input = _now.hands[hand];
        // Without focus the input is emptied, so a button that was held counts as released.
        if (_now.hasFocus)
            DeriveButtons(input, _before.hands[hand]);
        else
            input = {};
    }
    _trackers.ForEach([](PoseTracker& tracker) { tracker.Follow(); });

    if (Engine::Get().options().debug)
        LogChanges();
    // Raised last, so that handlers find the new input and poses in place.
    if (_now.hasFocus != _before.hasFocus)
        (_now.hasFocus ? focusGained : focusLost).Raise();
}

void Rig::LogChanges() const
{
    if (_now.hasFocus != _before.hasFocus)
        Log::Info("Rig: focus {0}", _now.hasFocus ? "gained" : "lost");
    if (_now.controllerModel != _before.controllerModel)
        Log::Info("Rig: {0} controllers", EnumName(_now.controllerModel));

    for (const Hand hand : kHands) {
        const ControllerState& now = controller(hand);
        // Logs the moment of pressing only, so a held button does not fill the log.
        for (int index = 0; index < kControllerButtonCount; ++index)
            if (const auto button = ControllerButton(index); WentDown(hand, button))
                Log::Info("Rig: {0} {1} down at {2} aiming {3} moving {4} turning {5} stick {6}", EnumName(hand),
                          EnumName(button), ToText(now.pose.position), ToText(now.pose.rotation * kForward),
                          ToText(now.velocity), ToText(now.angularVelocity), ToText({now.stick, 0}));
    }
}

}
