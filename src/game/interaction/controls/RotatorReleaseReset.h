#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace qel {

class DRELK_ArtificialRotator;

/// Eases a rotator back to a value whenever it is let go.
class RotatorReleaseReset final : public Component {
public:
    enum class ResetState { Idle, WaitingForRelease, Resetting };

    static void Describe(TypeBuilder<RotatorReleaseReset>& type);

    void Check() const override;
    void OnFrame() override;

private:
    void Ease();

    Ref<DRELK_ArtificialRotator> _rotator;
    Curve _resetCurve;  ///< The share of the way, by the share of the time.
    float _resetTime = 0;
    float _resetValue = 0;

    ResetState _resetState = ResetState::Idle;
    float _initialValue = 0;
    float _internalTimer = 0;
};

}
