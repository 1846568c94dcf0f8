/*
 * Reads the controller's stick in each frame and raises one event for each axis. Each event
 * carries the play area to move, a level direction taken from the chosen device, and the filtered
 * stick value.
 */
#include "toolkit/locomotion/StickControl.h"

#include "toolkit/locomotion/BodyPhysics.h"

namespace qel {

void StickControl::Describe(TypeBuilder<StickControl>& type)
{
    using T = StickControl;
    type.Field("directionDevice", &T::_directionDevice)
        .Field("deadZone", &T::_deadZone)
        .Field("activationButton", &T::_activationButton)
        .Field("modifierButton", &T::_modifierButton);
}

void StickControl::OnFrame()
{
    const auto* events = GetComponentInParent<ControllerEvents>();
    // Without a controller above it or a loaded rig, no axis event is raised at all.
    if (!events || !PlayerRig::loaded())
        return;

    Transform& playArea = *PlayerRig::playArea();
    Transform& device = _directionDevice == DirectionDevice::Headset      ? *PlayerRig::headset()
                        : _directionDevice == DirectionDevice::Controller ? transform()
                                                                          : playArea;
    const bool isLive = _activationButton == ButtonAlias::Undefined || events->IsPressed(_activationButton);
    const bool isFalling = BodyPhysics::current() && BodyPhysics::current()->isFalling();

    for (const int axis : {0, 1}) {
        // By its heading, which a device that points at the floor still has.
        const Vec3 direction = Euler(0, device.eulerAngles().y, 0) * (axis == 0 ? kRight : kForward);
        // Values beyond the dead zone are passed on unscaled: with 0.2, a reading of 0.2 gives 0
        // and 0.25 gives 0.25.
        const float value = isLive && std::abs(events->stick()[axis]) > _deadZone[axis] ? events->stick()[axis] : 0;
        // Raised for 0 as well, because SlideAction relies on that to clear its sliding flag.
        _axisChanged[axis].Raise(
            {playArea, device, direction, value, _deadZone[axis], isFalling, events->IsPressed(_modifierButton)});
    }
}

}
