/*
 * Turns the axis events of a StickControl into movement of the controlled object. The base class
 * finds the control and subscribes Process to one axis, and SlideAction and RotateAction supply
 * the movement. A flag for each axis, shared by all actions, tells others whether the player is
 * sliding.
 */
#include "toolkit/locomotion/ObjectControlAction.h"

#include "toolkit/locomotion/BodyPhysics.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {

void ObjectControlAction::Describe(TypeBuilder<ObjectControlAction>& type)
{
    type.Field("control", &ObjectControlAction::_control).Field("axis", &ObjectControlAction::_axis);
}

void ObjectControlAction::OnEnable()
{
    if (!_control)
        _control = GetComponentInParent<StickControl>();
    if (!_control)
        return LogMissingComponent(*this, type().name, "StickControl", "the same or parent");
    _control->axisChanged(_axis).Add(this, &ObjectControlAction::Process);
    _control->switchedOff.Add(this, &ObjectControlAction::Halt);
}

void ObjectControlAction::OnDisable()
{
    if (_control) {
        _control->axisChanged(_axis).RemoveAll(this);
        _control->switchedOff.RemoveAll(this);
    }
    // No further event will arrive to report a centred stick, so a slide has to clear its flag
    // here.
    Halt();
}

void ObjectControlAction::RotateAroundPlayer(Transform& controlled, float degrees)
{
    controlled.RotateAround(PlayerRig::headset()->position(), kUp, degrees);
}

void SlideAction::Describe(TypeBuilder<SlideAction>& type)
{
    type.Base<ObjectControlAction>().Field("speed", &SlideAction::_speed);
}

void SlideAction::Process(const ObjectControlEvent& event)
{
    // Set for a zero value too, which is how releasing the stick clears it. It follows the stick,
    // not the distance that the body allows.
    setSliding(event.axis != 0);
    // Half deflection at speed 2 in a frame of 0.02 seconds gives 0.02 metres.
    const Vec3 step = event.axisDirection * event.axis * _speed * Time::delta();
    if (const BodyPhysics* body = BodyPhysics::current(); event.axis != 0)
        event.controlledObject.Translate(body ? body->AllowedStep(step) : step);
}

void RotateAction::Describe(TypeBuilder<RotateAction>& type)
{
    type.Base<ObjectControlAction>().Field("speed", &RotateAction::_speed);
}

void RotateAction::Process(const ObjectControlEvent& event)
{
    // Half deflection at speed 120 in a frame of 0.02 seconds turns by 1.2 degrees.
    if (event.axis != 0)
        RotateAroundPlayer(event.controlledObject, event.axis * _speed * Time::delta());
}

}
