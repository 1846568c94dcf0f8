#pragma once

#include "engine/data/Describe.h"
#include "engine/xr/RigState.h"

namespace qel {

class Object;

/// Scales a pulse by the size of a value, such as a speed.
struct HapticsParametricResponse {
    static void Describe(TypeBuilder<HapticsParametricResponse>& type);

    /// With no range to lie in, any value gives the maximum.
    float MultiplierFor(float value) const;

    bool _useParameter = false;
    float _minParameterValue = 0;
    float _maxParameterValue = 0;
    float _minStrengthMultiplier = 0;
    float _maxStrengthMultiplier = 0;
};

/// One haptic pulse, as a field of whatever plays it.
struct HapticsParameters {
    static void Describe(TypeBuilder<HapticsParameters>& type);

    /// On the hand that holds the object, if one does.
    void Play(const Object& object, float value) const;
    void Play(Hand controller, float value) const;

    float _strength = 0;
    float _duration = 0;       ///< Seconds.
    float _pulseInterval = 0;  ///< Seconds.
    HapticsParametricResponse _parameter;
};

}
