#pragma once

#include "toolkit/rig/PlayerRig.h"

namespace qel {

/// A way of pressing something, for a component to be bound to. A light press is the least squeeze that can be told.
enum class ButtonAlias {
    Undefined,
    TriggerLight,
    Trigger,
    GripLight,
    Grip,
    StickTouch,
    StickPress,
    ButtonOne,
    ButtonTwo,
    StartMenu
};

/// A control that moves by degrees. A touchpad counts as a stick.
enum class ButtonType { Trigger, Grip, Stick };

struct ControllerEvent {
    Hand hand = Hand::Right;
    float pressure = 0;  ///< In 0..1.
    Vec2 stick;
};

/// The buttons of the controller that its object is under. While it is off it raises nothing, and nothing is pressed.
class ControllerEvents final : public Component {
public:
    using Signal = Event<const ControllerEvent&>;

    static constexpr HookOrder kHookOrder = HookOrder::Early;

    /// That of a hand's live hand object.
    static ControllerEvents* Of(Hand hand);

    std::optional<Hand> hand() const { return PlayerRig::HandOf(transform()); }

    bool IsPressed(ButtonAlias button) const;
    Vec2 stick() const { return _input.stick; }

    /// How a button is now.
    ControllerEvent EventFor(ButtonAlias button) const;

    Signal& pressed(ButtonAlias button) { return _pressed[size_t(button)]; }
    Signal& released(ButtonAlias button) { return _released[size_t(button)]; }
    Signal& axisChanged(ButtonType type) { return _axisChanged[size_t(type)]; }

    void RemoveHandlersOf(const Tracked* owner);

    /// A button that is already down counts as held, not as pressed anew.
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { _input = {}; }

private:
    static constexpr size_t kButtonCount = size_t(ButtonAlias::StartMenu) + 1;

    std::optional<Hand> _hand;
    ControllerInput _input;
    std::array<Signal, kButtonCount> _pressed;
    std::array<Signal, kButtonCount> _released;
    std::array<Signal, 3> _axisChanged;
};

/// One button of a controller, bound to two methods of its owner. It can be moved to another button or controller.
template <class Owner>
class ButtonBinding {
public:
    using Handler = void (Owner::*)(const ControllerEvent&);

    ButtonBinding(Owner* owner, Handler press, Handler release) : _owner(owner), _press(press), _release(release) {}

    /// No controller, or no button, leaves it unbound.
    void Set(ControllerEvents* events, ButtonAlias button)
    {
        if (_events) {
            _events->pressed(_button).Remove(_owner, _press);
            _events->released(_button).Remove(_owner, _release);
        }
        _events = button != ButtonAlias::Undefined ? events : nullptr;
        _button = button;
        if (_events) {
            _events->pressed(_button).Add(_owner, _press);
            _events->released(_button).Add(_owner, _release);
        }
    }

    void Clear() { Set(nullptr, ButtonAlias::Undefined); }

private:
    Owner* _owner;
    Handler _press;
    Handler _release;
    Ref<ControllerEvents> _events;
    ButtonAlias _button = ButtonAlias::Undefined;
};

}
