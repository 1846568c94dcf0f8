/*
 * Pulses the holding hand whenever the slider beside it passes a multiple of _hapticSpacing. The
 * grab events keep track of the hand, while Moved follows the slider's value and smoothed speed
 * even when nobody holds it. Tick then works out the strength from the optional curves.
 */
#include "game/interaction/controls/SliderMoveHaptics.h"

#include "engine/system/Time.h"
#include "game/core/components/Beside.h"
#include "toolkit/controllables/PhysicsControllable.h"
#include "toolkit/rig/Haptics.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void SliderMoveHaptics::Describe(TypeBuilder<SliderMoveHaptics>& type)
{
    using T = SliderMoveHaptics;
    type.Base<InteractableListener>()
        .Field("_hapticSpacing", &T::_hapticSpacing)
        .Field("_minVelocity", &T::_minVelocity)
        .Field("_maxVelocity", &T::_maxVelocity)
        .Field("_usePositionHapticCurve", &T::_usePositionHapticCurve)
        .Field("_positionHapticStrength", &T::_positionHapticStrength)
        .Field("_useVelocityHapticCurve", &T::_useVelocityHapticCurve)
        .Field("_velocityHapticStrength", &T::_velocityHapticStrength);
}

void SliderMoveHaptics::Check() const
{
    // Moved divides by the spacing.
    if (_hapticSpacing <= 0)
        throw ContentError("\"_hapticSpacing\" must be positive");
}

bool SliderMoveHaptics::SetupListeners()
{
    if (!objectToAffect)
        return false;

    // Those of an earlier enabling are still there.
    InteractableListener::TearDownListeners();
    objectToAffect->grabbed().Add(this, [this](const InteractableEvent& event) {
        _controllerReference = PlayerRig::HandOf(event.interactingObject.transform());
    });
    objectToAffect->ungrabbed().Add(this, [this](const InteractableEvent& event) {
        // Only the hand on record clears it. If the right hand takes over from the left, a later
        // release by the left changes nothing.
        if (_controllerReference == PlayerRig::HandOf(event.interactingObject.transform()))
            _controllerReference.reset();
    });
    return true;
}

void SliderMoveHaptics::OnFirstFrame()
{
    _slider = Beside<PhysicsSlider>(*this);
    if (!_slider)
        return;
    // A slider that starts along its travel has passed no step yet.
    _previousValue = _slider->GetValue();
    _slider->valueChanged.Add(this, &SliderMoveHaptics::Moved);
}

void SliderMoveHaptics::Moved(const ControllableEvent& event)
{
    // Avoids a division by zero while time stands still. _previousValue is left alone, so the next
    // event covers the whole distance.
    if (Time::scale() <= 0 || Time::delta() <= 0)
        return;
    const float previous = std::exchange(_previousValue, event.value);
    // Each event closes 30 % of the gap: from 0, two readings of 10 give 3 and then 5.1.
    _velocity = Lerp(_velocity, std::abs(event.value - previous) / Time::delta(), 0.3f);
    const float speedShare = _velocity >= _maxVelocity ? 1 : InverseLerp(_minVelocity, _maxVelocity, _velocity);
    Log::Info("Normalised val {} vel {}", speedShare, _velocity);

    // With a spacing of 5, going from 4.9 to 5.1 ticks and from 5.1 to 9.9 does not. A jump from 4
    // to 16 passes several steps but ticks once.
    if (_controllerReference && std::trunc(event.value / _hapticSpacing) != std::trunc(previous / _hapticSpacing))
        Tick(event.value, speedShare);
}

// Needs a hand on record, which Moved has tested. A curve that is switched off counts as 1, and
// two that give 0.5 and 0.8 make 0.4.
void SliderMoveHaptics::Tick(float value, float speedShare) const
{
    const Vec2 range = _slider->stepValueRange();
    float strength =
        _usePositionHapticCurve ? _positionHapticStrength.Evaluate(InverseLerp(range.x, range.y, value)) : 1;
    if (_useVelocityHapticCurve)
        strength *= _velocityHapticStrength.Evaluate(speedShare);
    Haptics::Pulse(*_controllerReference, strength);
    Log::Info("Strenth: {}", strength);
}

}
