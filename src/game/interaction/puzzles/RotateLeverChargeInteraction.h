#pragma once

#include "engine/scene/Component.h"
#include "game/interaction/Interaction.h"

namespace qel {

class DRELK_ArtificialRotator;
class PlayableDirector;
struct ControllableEvent;

/// A crank. Turning it either way builds a charge that drains again, and it is complete while that is in a range.
class RotateLeverChargeInteraction final : public Component, public Interaction {
public:
    static void Describe(TypeBuilder<RotateLeverChargeInteraction>& type);

    bool isInteractionComplete() const override { return _inRange; }
    /// Not supported: it throws.
    void Reset() override;

    /// The charge, in 0..1.
    float value() const { return _charge; }
    void setValue(float charge) { _charge = charge; }
    float chargeSpeed() const { return _chargeSpeed; }
    void setChargeSpeed(float speed) { _chargeSpeed = speed; }
    float dischargeSpeed() const { return _dischargeSpeed; }
    void setDischargeSpeed(float speed) { _dischargeSpeed = speed; }

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ValueChanged(const ControllableEvent& event);
    void MoveNeedle() const;
    void AnnounceRange();

    Ref<DRELK_ArtificialRotator> _rotator;
    Ref<PlayableDirector> _dialRangeDirector;  ///< Its time shows the charge.
    /// Plays while the charge is in range. It should loop or hold: each new start is another completion.
    Ref<PlayableDirector> _rangeCorrectDirector;
    float _activationRangeMin = 0;
    float _activationRangeMax = 0;
    float _chargeSpeed = 0;
    float _dischargeSpeed = 0;
    float _needleWobbleAmplitude = 0;    ///< In seconds of the dial's time.
    float _needleWobbleFrequency = 0;    ///< Hertz.
    bool _lockInActivationRange = true;  ///< It does not drain while in range.

    float _previousValue = 0;
    float _valueChange = 0;  ///< The turning since the last frame.
    float _charge = 0;
    bool _inRange = false;
};

}
