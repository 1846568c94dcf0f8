/*
 * Drives a controllable's value along a curve while the clip plays. Enter finds the controllable
 * and stores its value, update writes the curve's value for the current progress, and exit writes
 * the final one, then optionally wraps it into one period and snaps it to a step. Each hook asks
 * Missing first and does nothing without a target.
 */
#include "game/scripting/objects/ControllableValueAsset.h"

#include "toolkit/controllables/DRELK_ArtificialRotator.h"
#include "toolkit/grab/attach/DRELK_RotateTransformGrabAttach.h"

namespace qel {

void ControllableValueAsset::Describe(TypeBuilder<ControllableValueAsset>& type)
{
    using T = ControllableValueAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_mode", &T::_mode)
        .Field("_curve", &T::_curve)
        .Field("_controllableObject", &T::_controllableObject)
        .Field("_limitToFirstRotation", &T::_limitToFirstRotation)
        .Field("_rotationPeriod", &T::_rotationPeriod)
        .Field("_snapToValue", &T::_snapToValue)
        .Field("_snapDivisionSize", &T::_snapDivisionSize);
}

void ControllableValueAsset::Check() const
{
    // Written as !(x > 0) so that NaN is refused along with zero and negative numbers. The value
    // is checked only when its option is on.
    if (_limitToFirstRotation && !(_rotationPeriod > 0))
        throw ContentError("\"_rotationPeriod\" must be positive with \"_limitToFirstRotation\"");
    if (_snapToValue && !(_snapDivisionSize > 0))
        throw ContentError("\"_snapDivisionSize\" must be positive with \"_snapToValue\"");
}

bool ControllableValueBehaviour::Missing() const
{
    if (_controllableObject && _controllable)
        return false;
    Log::Info(*this, "Controllable being modified by controllablevaluebehaviour doesn't exist!");
    return true;
}

void ControllableValueBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (_controllableObject)
        _controllable = _controllableObject->GetComponent<DRELK_BaseControllable>();
    if (Missing())
        return;
    // Relative mode adds the curve to this fixed value, so updates do not pile up: from 30, a
    // curve value of 10 gives 40 every time.
    _startValue = _controllable->GetValue();
}

void ControllableValueBehaviour::OnBehaviourUpdate(const PlayableFrame& frame)
{
    if (Missing())
        return;
    if (auto* rotator = dynamic_cast<DRELK_ArtificialRotator*>(_controllable.get()))
        rotator->CheckLock();
    // A clip without length counts as fully played, which also avoids a division by zero.
    const float progress = frame.duration > 0 ? float(frame.time / frame.duration) : 1;
    float value = asset()._curve.Evaluate(progress);
    if (asset()._mode == ControllableValueAsset::Mode::Relative)
        value += _startValue;
    _controllable->SetValue(value);
}

void ControllableValueBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    if (Missing())
        return;
    const ControllableValueAsset& authored = asset();
    // The last update may fall short of the end, at 1.9 of 2 seconds for instance, so the curve's
    // end value is written here.
    float value = authored._curve.Evaluate(authored._curve.endTime());
    if (authored._mode == ControllableValueAsset::Mode::Relative)
        value += _startValue;
    _controllable->SetValue(value);
    if (auto* attach = _controllable->object().GetComponent<DRELK_RotateTransformGrabAttach>())
        attach->StopMoving();

    // A period or a step that is not positive is left alone, rather than loop or divide by zero.
    if (const float period = authored._rotationPeriod; authored._limitToFirstRotation && period > 0) {
        const float before = _controllable->GetValue();
        // fmod keeps the sign of its first operand. With a period of 360, 450 becomes 90, while
        // -90 stays -90 and is lifted to 270 below.
        value = std::fmod(before, period);
        if (value < 0)
            value += period;
        else if (value == 0 && before > 0)
            value = period;  // a whole number of turns is a full turn, and not none
        _controllable->SetValue(value);
    }
    // Runs after the wrap and works on its result. With a step of 15, 37 gives 44.5 / 15, cut to
    // 2, so 30, while 38 gives 45.5 / 15, cut to 3, so 45.
    if (const float step = authored._snapDivisionSize; authored._snapToValue && step > 0)
        _controllable->SetValue(step * std::trunc((_controllable->GetValue() + step / 2) / step));
}

}
