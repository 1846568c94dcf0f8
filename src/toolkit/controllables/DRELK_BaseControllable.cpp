/*
 * Turns the position that a grab attachment reports into a value, and changes of it into events.
 * Derived classes say which attachment is used and may replace how the position is read and set.
 * Creation hands over the axis and limits, then the start position, then the lock. After that,
 * EmitEvents compares the present position with the remembered value and limit states, and
 * SettlingPosition tells derived classes where a released control should go.
 */
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

void DRELK_BaseControllable::Describe(TypeBuilder<DRELK_BaseControllable>& type)
{
    using T = DRELK_BaseControllable;
    type.Field("axis", &T::_axis)
        .Field("limits", &T::_limits)
        .Field("limitMargin", &T::_limitMargin)
        .Field("startPosition", &T::_startPosition)
        .Field("coastSeconds", &T::_coastSeconds)
        .Field("settleSeconds", &T::_settleSeconds)
        .Field("restingPosition", &T::_restingPosition)
        .Field("restingPull", &T::_restingPull)
        .Field("stepValueRange", &T::_stepValueRange)
        .Field("stepSize", &T::_stepSize)
        .Field("useStepAsValue", &T::_useStepAsValue)
        .Field("snapToStep", &T::_snapToStep)
        .Field("isLocked", &T::_isLocked)
        .Operation("SetValue", &T::SetValue)
        .Operation("setLocked", &T::setLocked);
}

void DRELK_BaseControllable::Check() const
{
    // Equal limits are refused too, so the travel between them is above zero.
    if (_limits.x >= _limits.y)
        throw ContentError("\"limits\" must be the lower one and then the higher");
}

void DRELK_BaseControllable::OnCreate()
{
    AxisGrabAttach& grip = attach();
    grip.axis = _axis;
    grip.limits = _limits;
    GetControlInteractableObject();
    setPosition(_startPosition);
    // Remembered after the start position is set, so the first EmitEvents does not report that
    // position as a change.
    _lastValue = GetValue();
    CheckLock();
}

float DRELK_BaseControllable::StepAt(float position) const
{
    // Steps are counted from the start of the range. With limits 0 to 90, a range of 0 to 1 and
    // steps of 0.1, position 50 lies 0.556 along, rounds to 6 steps and gives 0.6, which
    // PositionOfStep puts at 54. A step size of zero leaves the value unrounded.
    const float along = (_stepValueRange.y - _stepValueRange.x) * InverseLerp(_limits.x, _limits.y, position);
    return _stepValueRange.x + (_stepSize > 0 ? std::round(along / _stepSize) * _stepSize : along);
}

float DRELK_BaseControllable::GetValue() const
{
    return _useStepAsValue ? StepAt(position()) : position();
}

void DRELK_BaseControllable::SetValue(float value)
{
    setPosition(_useStepAsValue ? PositionOfStep(value) : value);
}

void DRELK_BaseControllable::setLocked(bool locked)
{
    _isLocked = locked;
    CheckLock();
}

void DRELK_BaseControllable::CheckLock()
{
    attach().locked = _isLocked;
}

std::optional<float> DRELK_BaseControllable::SettlingPosition() const
{
    if (_isLocked)
        return std::nullopt;
    // Rest comes before steps. With a travel of 90, a pull of 0.25 reaches 22.5 from the resting
    // position; the default of 1 covers the whole travel.
    if (_restingPosition && std::abs(position() - *_restingPosition) <= _restingPull * (_limits.y - _limits.x))
        return _restingPosition;
    return _snapToStep ? std::optional(PositionOfStep(StepAt(position()))) : std::nullopt;
}

void DRELK_BaseControllable::TrackCrossing(bool& state, float distance, Signal* reached, Signal* exited)
{
    // It must go twice as far to leave as to arrive, so that a trembling hand makes one crossing and not ten.
    const float margin = _limitMargin * (_limits.y - _limits.x);
    // With a margin of 0.01 and a travel of 90, it arrives at 0.9 or nearer and leaves only beyond
    // 1.8.
    if (Signal* signal = state ? exited : reached; state ? distance > 2 * margin : distance <= margin) {
        // Turned over before the event is raised, so a handler that moves the control again does
        // not get the same crossing twice.
        state = !state;
        if (signal)
            signal->Raise(MakeEvent());
    }
}

void DRELK_BaseControllable::EmitEvents()
{
    if (const float value = GetValue(); std::exchange(_lastValue, value) != value)
        valueChanged.Raise(MakeEvent());

    if (hasLimits()) {
        // It leaves one limit before it reaches the other, even if it jumps.
        if (_atMax)
            TrackCrossing(_atMax, _limits.y - position(), &maxLimitReached, &maxLimitExited);
        TrackCrossing(_atMin, position() - _limits.x, &minLimitReached, &minLimitExited);
        TrackCrossing(_atMax, _limits.y - position(), &maxLimitReached, &maxLimitExited);
    }
    // Leaving rest raises nothing, but it must still be tracked, or rest could be reached only
    // once.
    if (_restingPosition)
        TrackCrossing(_atRest, std::abs(position() - *_restingPosition), &restingPointReached, nullptr);
}

}
