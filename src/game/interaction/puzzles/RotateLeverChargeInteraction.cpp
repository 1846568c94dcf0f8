/*
 * Charges up as a crank is turned and reports when the charge enters or leaves a target range. The
 * rotator's events only add up how far it was turned; OnFrame then spends that sum, moves the
 * needle, tests the range, drains the charge and announces a change, in that order. The range is
 * therefore judged on the value before the drain.
 */
#include "game/interaction/puzzles/RotateLeverChargeInteraction.h"

#include "engine/system/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {

void RotateLeverChargeInteraction::Describe(TypeBuilder<RotateLeverChargeInteraction>& type)
{
    using T = RotateLeverChargeInteraction;
    type.Field("_rotator", &T::_rotator)
        .Field("_dialRangeDirector", &T::_dialRangeDirector)
        .Field("_rangeCorrectDirector", &T::_rangeCorrectDirector)
        .Field("_activationRangeMin", &T::_activationRangeMin)
        .Field("_activationRangeMax", &T::_activationRangeMax)
        .Field("_chargeSpeed", &T::_chargeSpeed)
        .Field("_dischargeSpeed", &T::_dischargeSpeed)
        .Field("_needleWobbleAmplitude", &T::_needleWobbleAmplitude)
        .Field("_needleWobbleFrequency", &T::_needleWobbleFrequency)
        .Field("_lockInActivationRange", &T::_lockInActivationRange);
}

void RotateLeverChargeInteraction::Check() const
{
    // AnnounceRange uses this director in every frame without a null test. The dial's director may
    // be left out.
    if (!_rangeCorrectDirector || !_rangeCorrectDirector->timeline())
        throw ContentError("_rangeCorrectDirector must be a director with a timeline");
}

void RotateLeverChargeInteraction::Reset()
{
    throw std::logic_error("Resetting a crank is not implemented");
}

void RotateLeverChargeInteraction::OnFirstFrame()
{
    if (!_rotator)
        _rotator = GetComponent<DRELK_ArtificialRotator>();
    if (!_rotator)
        return;
    // A crank that starts turned has not been turned yet.
    _previousValue = _rotator->GetValue();
    _rotator->valueChanged.Add(this, &RotateLeverChargeInteraction::ValueChanged);
}

void RotateLeverChargeInteraction::ValueChanged(const ControllableEvent& event)
{
    // Turning either way counts, and several events in one frame add up: 10 to 14 to 11 gives 4 +
    // 3 = 7.
    _valueChange += std::abs(event.value - std::exchange(_previousValue, event.value));
}

void RotateLeverChargeInteraction::OnFrame()
{
    _charge += std::exchange(_valueChange, 0.f) * Time::delta() * _chargeSpeed;
    MoveNeedle();

    _inRange = _activationRangeMin <= _charge && _charge <= _activationRangeMax;
    // The lock stops the drain, not the crank: further turning can still push the charge over the
    // maximum, after which it drains back into range.
    if (!(_lockInActivationRange && _inRange))
        _charge = Clamp01(_charge - _dischargeSpeed * Time::delta());
    AnnounceRange();
}

void RotateLeverChargeInteraction::MoveNeedle() const
{
    if (!_dialRangeDirector)
        return;
    const double wobble = std::sin(Time::now() * _needleWobbleFrequency * 2 * kPi) * _needleWobbleAmplitude;
    // With a duration of 4, a charge of 0.5 and an amplitude of 0.1, the time swings between 1.9
    // and 2.1. The wobble never enters the charge.
    _dialRangeDirector->setTime(_dialRangeDirector->duration() * _charge + wobble);
}

void RotateLeverChargeInteraction::AnnounceRange()
{
    // Whether the director is playing serves as the memory of the last announcement, so starting
    // or stopping it from elsewhere changes when the events are raised.
    if (_inRange == _rangeCorrectDirector->isPlaying())
        return;

    _rangeCorrectDirector->object().SetActive(_inRange);
    if (_inRange) {
        _rangeCorrectDirector->Play();
        onInteractionComplete.Raise(this, *this);
    } else {
        _rangeCorrectDirector->Stop();
        onInteractionUncomplete.Raise(this, *this);
    }
}

}
