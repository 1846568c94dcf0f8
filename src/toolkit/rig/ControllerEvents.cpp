/*
 * Samples the controller once a frame and raises events from the difference between the new sample
 * and the one before. Signals sit in arrays indexed by button or axis, and queries such as
 * IsPressed read the same stored sample. Enabling takes a sample without raising anything;
 * disabling empties it.
 */
#include "toolkit/rig/ControllerEvents.h"

namespace qel {
namespace {

constexpr float kLightPress = 0.1f;

bool IsDown(const ControllerInput& input, ButtonAlias button)
{
    switch (button) {
    case ButtonAlias::Undefined: return false;
    // Light and full presses are tested apart, so one squeeze can hold both aliases down, and each
    // raises its own events.
    case ButtonAlias::TriggerLight: return input.trigger > kLightPress;
    case ButtonAlias::Trigger: return input.pressed.Has(ControllerButton::Trigger);
    case ButtonAlias::GripLight: return input.grip > kLightPress;
    case ButtonAlias::Grip: return input.pressed.Has(ControllerButton::Grip);
    case ButtonAlias::StickTouch: return input.touched.Has(ControllerButton::Stick);
    case ButtonAlias::StickPress: return input.pressed.Has(ControllerButton::Stick);
    case ButtonAlias::ButtonOne: return input.pressed.Has(ControllerButton::One);
    case ButtonAlias::ButtonTwo: return input.pressed.Has(ControllerButton::Two);
    case ButtonAlias::StartMenu: return input.pressed.Has(ControllerButton::Menu);
    }
    return false;
}

}

ControllerEvents* ControllerEvents::Of(Hand hand)
{
    const Object* object = PlayerRig::handObject(hand);
    return object ? object->GetComponentInChildren<ControllerEvents>() : nullptr;
}

bool ControllerEvents::IsPressed(ButtonAlias button) const
{
    return IsDown(_input, button);
}

// The trigger and grip aliases report the analogue squeeze, so a trigger at 0.6 gives 0.6 whether
// or not it counts as pressed. Other buttons give 0 or 1. An object under neither hand reports the
// right one.
ControllerEvent ControllerEvents::EventFor(ButtonAlias button) const
{
    const bool isTrigger = button == ButtonAlias::Trigger || button == ButtonAlias::TriggerLight;
    const bool isGrip = button == ButtonAlias::Grip || button == ButtonAlias::GripLight;
    return {hand().value_or(Hand::Right),
            isTrigger ? _input.trigger
            : isGrip  ? _input.grip
                      : float(IsPressed(button)),
            _input.stick};
}

void ControllerEvents::RemoveHandlersOf(const Tracked* owner)
{
    for (const std::span<Signal> signals :
         {std::span<Signal>(_pressed), std::span<Signal>(_released), std::span<Signal>(_axisChanged)})
        for (Signal& signal : signals)
            signal.RemoveAll(owner);
}

void ControllerEvents::OnEnable()
{
    _hand = hand();
    _input = _hand ? ControllerInput(Rig::Get().controller(*_hand)) : ControllerInput();
}

void ControllerEvents::OnFrame()
{
    // Copied first, because OnEnable below overwrites both the sample and the hand.
    const ControllerInput before = _input;
    const std::optional<Hand> handBefore = _hand;
    OnEnable();
    // Samples of two different controllers are not compared: moving from a hand with its trigger
    // held to one without raises no release.
    if (_hand != handBefore)
        return;

    // Any handler may switch this off, and then nothing more is raised.
    const auto raise = [&](bool changed, const Signal& signal, ButtonAlias button) {
        if (changed && isActiveAndEnabled())
            signal.Raise(EventFor(button));
    };
    // Axes come before buttons, so in a frame where both change, the axis handlers have already
    // run when the press is raised.
    raise(_input.trigger != before.trigger, axisChanged(ButtonType::Trigger), ButtonAlias::Trigger);
    raise(_input.grip != before.grip, axisChanged(ButtonType::Grip), ButtonAlias::Grip);
    raise(_input.stick != before.stick, axisChanged(ButtonType::Stick), ButtonAlias::StickPress);
    for (size_t i = 0; i < kButtonCount; ++i) {
        const auto button = ButtonAlias(i);
        // If a handler switches this off, OnDisable empties _input, and buttons still held would
        // look released here. The check inside raise keeps them silent.
        raise(IsPressed(button) != IsDown(before, button), IsPressed(button) ? pressed(button) : released(button),
              button);
    }
}

}
