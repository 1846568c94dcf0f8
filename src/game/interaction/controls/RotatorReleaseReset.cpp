/*
 * Watches a rotator each frame and, once a grab has ended, eases it from where it was left to
 * _resetValue. The grab is tested first, so taking hold again in mid-reset stops the easing.
 */
#include "game/interaction/controls/RotatorReleaseReset.h"

#include "engine/system/Time.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {

void RotatorReleaseReset::Describe(TypeBuilder<RotatorReleaseReset>& type)
{
    using T = RotatorReleaseReset;
    type.Field("_rotator", &T::_rotator)
        .Field("_resetCurve", &T::_resetCurve)
        .Field("_resetTime", &T::_resetTime)
        .Field("_resetValue", &T::_resetValue);
}

void RotatorReleaseReset::Check() const
{
    if (!_rotator)
        throw ContentError("a release reset needs a \"_rotator\"");
}

void RotatorReleaseReset::OnFrame()
{
    if (!_rotator)
        return;
    if (_rotator->IsGrabbed()) {
        _resetState = ResetState::WaitingForRelease;
    } else if (_resetState == ResetState::WaitingForRelease) {
        _initialValue = _rotator->GetValue();
        _internalTimer = 0;
        _resetState = _initialValue != _resetValue ? ResetState::Resetting : ResetState::Idle;
    } else if (_resetState == ResetState::Resetting) {
        Ease();
    }
}

void RotatorReleaseReset::Ease()
{
    _internalTimer += Time::delta();
    // After 0.5 s of 2 s the curve is read at 0.25. A _resetTime of 0 never gets to the division
    // and jumps to the end.
    if (_internalTimer < _resetTime)
        return _rotator->SetValue(Lerp(_initialValue, _resetValue, _resetCurve.Evaluate(_internalTimer / _resetTime)));
    // Sets the exact value, wherever the curve ends.
    _rotator->SetValue(_resetValue);
    _resetState = ResetState::Idle;
}

}
