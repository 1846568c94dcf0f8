#pragma once

#include "engine/math/Curve.h"
#include "engine/xr/RigState.h"
#include "toolkit/grab/InteractableListener.h"

namespace qel {

class PhysicsSlider;
struct ControllableEvent;

/// Ticks in the hand that holds the physics slider beside it, at even steps of its travel.
class SliderMoveHaptics final : public InteractableListener {
public:
    static void Describe(TypeBuilder<SliderMoveHaptics>& type);

    void Check() const override;
    void OnFirstFrame() override;

private:
    bool SetupListeners() override;
    void TearDownListeners() override {}

    void Moved(const ControllableEvent& event);
    void Tick(float value, float speedShare) const;

    // In the units of the slider's value, and in those per second.
    float _hapticSpacing = 5;
    float _minVelocity = 0.2f;
    float _maxVelocity = 30;

    bool _usePositionHapticCurve = false;
    Curve _positionHapticStrength;
    bool _useVelocityHapticCurve = false;
    Curve _velocityHapticStrength;

    Ref<PhysicsSlider> _slider;
    std::optional<Hand> _controllerReference;  ///< The hand that holds it.
    float _previousValue = 0;
    float _velocity = 0;  ///< Smoothed.
};

}
