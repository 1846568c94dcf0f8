/*
 * Plays haptic pulses whose strength can follow a value such as a speed. A pulse asked for by
 * object is first matched to the hand holding that object, then goes the same way as one asked for
 * by hand, with its strength scaled on the way.
 */
#include "game/player/hands/HapticsParameters.h"

#include "toolkit/grab/InteractGrab.h"
#include "toolkit/rig/Haptics.h"

namespace qel {

void HapticsParametricResponse::Describe(TypeBuilder<HapticsParametricResponse>& type)
{
    using T = HapticsParametricResponse;
    type.Field("_useParameter", &T::_useParameter)
        .Field("_minParameterValue", &T::_minParameterValue)
        .Field("_maxParameterValue", &T::_maxParameterValue)
        .Field("_minStrengthMultiplier", &T::_minStrengthMultiplier)
        .Field("_maxStrengthMultiplier", &T::_maxStrengthMultiplier);
}

float HapticsParametricResponse::MultiplierFor(float value) const
{
    if (!_useParameter)
        return 1;
    // The sign of the value is dropped. With a range of 2 to 10 and multipliers of 0.2 to 1, a
    // value of -6 lies halfway and gives 0.6.
    const float share = _minParameterValue == _maxParameterValue
                            ? 1
                            : InverseLerp(_minParameterValue, _maxParameterValue, std::abs(value));
    return Lerp(_minStrengthMultiplier, _maxStrengthMultiplier, share);
}

void HapticsParameters::Describe(TypeBuilder<HapticsParameters>& type)
{
    using T = HapticsParameters;
    type.Field("_strength", &T::_strength)
        .Field("_duration", &T::_duration)
        .Field("_pulseInterval", &T::_pulseInterval)
        .Field("_parameter", &T::_parameter);
}

void HapticsParameters::Play(const Object& object, float value) const
{
    // The first hand found holding the object gets the only pulse. If neither holds it, nothing
    // plays.
    for (const Hand hand : kHands)
        if (const InteractGrab* grab = InteractGrab::Of(hand);
            grab && grab->grabbedObject() && &grab->grabbedObject()->object() == &object)
            return Play(hand, value);
}

void HapticsParameters::Play(Hand controller, float value) const
{
    Haptics::Pulse(controller, _strength * _parameter.MultiplierFor(value), _duration, _pulseInterval);
}

}
