#pragma once

#include "toolkit/rig/ControllerEvents.h"

namespace qel {

enum class StickAxis { X, Y };

struct ObjectControlEvent {
    Transform& controlledObject;
    Transform& directionDevice;
    Vec3 axisDirection;  ///< In the world: where a positive value leads.
    float axis;          ///< In -1..1, and exactly 0 within the dead zone.
    float deadZone;
    bool currentlyFalling;
    bool modifierActive;
};

/// Reads the stick of the controller that it is under, and hands each axis to the actions that move the play area.
class StickControl final : public Component {
public:
    enum class DirectionDevice { Headset, Controller, PlayArea };

    static void Describe(TypeBuilder<StickControl>& type);

    /// In every frame, also while the stick is centred, so that what it moves can slow down.
    Event<const ObjectControlEvent&>& axisChanged(StickAxis axis) { return _axisChanged[int(axis)]; }

    Event<> switchedOff;

    void OnFrame() override;
    void OnDisable() override { switchedOff.Raise(); }

private:
    DirectionDevice _directionDevice = DirectionDevice::Headset;
    Vec2 _deadZone{0.2f};
    ButtonAlias _activationButton =
        ButtonAlias::Undefined;  ///< If there is one, the stick counts only while it is down.
    ButtonAlias _modifierButton = ButtonAlias::Undefined;

    std::array<Event<const ObjectControlEvent&>, 2> _axisChanged;
};

}
