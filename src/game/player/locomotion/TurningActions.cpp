/*
 * Turns the player about the head, in snaps or smoothly, from the stick events passed to Process.
 * Both actions share one snap path: SnapAngle gives the signed angle and starts the wait, then
 * Snap blinks and rotates. They differ in how letting go of the stick affects that wait, and only
 * the second caches its settings.
 */
#include "game/player/locomotion/TurningActions.h"

namespace qel {

void SnapTurningAction::Describe(TypeBuilder<SnapTurningAction>& type)
{
    using T = SnapTurningAction;
    type.Base<ObjectControlAction>()
        .Field("angleMultiplier", &T::angleMultiplier)
        .Field("snapDelay", &T::snapDelay)
        .Field("blinkTransitionSpeed", &T::blinkTransitionSpeed)
        .Field("axisThreshold", &T::axisThreshold);
}

bool SnapTurningAction::ValidThreshold(float axis) const
{
    // A threshold of 0 accepts any value. Otherwise its sign picks the side: -0.5 accepts -0.5 and
    // below, and no push the other way.
    return axisThreshold == 0 || (axisThreshold > 0 ? axis >= axisThreshold : axis <= axisThreshold);
}

float SnapTurningAction::SnapAngle(int setting, float axis, bool modifier)
{
    snapDelayTimer = Time::now() + snapDelay;
    // A negative setting falls back to 45 degrees. The axis gives only the direction: setting 1 at
    // -0.8 with a multiplier of 1.5 gives -45, however far the stick is pushed.
    return (setting < 0 ? 45 : _anglePerSnapLevels[setting]) * (modifier ? angleMultiplier : 1) * Sign(axis);
}

void SnapTurningAction::Snap(Transform& controlled, float degrees) const
{
    if (degrees != 0) {
        Blink(blinkTransitionSpeed);
        RotateAroundPlayer(controlled, degrees);
    }
}

void VaskSnapRotateObjectControlAction::Process(const ObjectControlEvent& event)
{
    // Centring the stick backdates the timer, so the next push can snap at once. A held stick
    // snaps again each time snapDelay runs out.
    if (event.axis == 0)
        snapDelayTimer = Time::now() - snapDelay;
    else if (snapDelayTimer < Time::now() && ValidThreshold(event.axis))
        Snap(event.controlledObject, Rotate(event.axis, event.modifierActive));
}

void VaskMultiRotateObjectControlAction::Describe(TypeBuilder<VaskMultiRotateObjectControlAction>& type)
{
    using T = VaskMultiRotateObjectControlAction;
    type.Base<SnapTurningAction>()
        .Field("rotationMultiplier", &T::rotationMultiplier)
        .Field("snapDelayDebounce", &T::snapDelayDebounce);
}

void VaskMultiRotateObjectControlAction::UpdateSavedValues()
{
    if (!_settings.HasChanged())
        return;
    _isSnapRotate = ReadSetting("RotationTypeSetting", -1) < 1;
    _snapTurnSetting = ReadSnapSetting();
    _smoothTurnSetting = ReadSetting("SmoothTurnSetting", 0, _turnSpeeds.size());
    snapDelayTimer = Time::now();
}

float VaskMultiRotateObjectControlAction::SmoothRotate(float axis, bool modifier) const
{
    const float speed = _smoothTurnSetting < 0 ? 1 : _turnSpeeds[_smoothTurnSetting];
    // The table holds tens of degrees, hence the 10: a speed of 25 at half push turns 125 degrees
    // per second.
    return speed * axis * Time::delta() * (modifier ? rotationMultiplier : 1) * 10;
}

void VaskMultiRotateObjectControlAction::Process(const ObjectControlEvent& event)
{
    UpdateSavedValues();
    if (!_isSnapRotate) {
        if (const float degrees = SmoothRotate(event.axis, event.modifierActive); degrees != 0)
            RotateAroundPlayer(event.controlledObject, degrees);
        return;
    }

    // A threshold of 0 would accept a centred stick, so zero is ruled out separately.
    const bool wasActive = std::exchange(_stickActive, event.axis != 0 && ValidThreshold(event.axis));
    // Letting go replaces what is left of the snap delay with the short debounce. A quick second
    // flick can turn soon, while jitter about the threshold does not snap twice.
    if (wasActive && !_stickActive)
        snapDelayTimer = Time::now() + snapDelayDebounce;
    if (_stickActive && snapDelayTimer < Time::now())
        Snap(event.controlledObject, SnapRotate(event.axis, event.modifierActive));
}

}
