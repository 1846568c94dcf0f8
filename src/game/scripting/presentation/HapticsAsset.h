#pragma once

#include "engine/math/Curve.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class HapticsBehaviour;

/// Has both controllers vibrate, as strongly as the curve says, while the game runs.
struct HapticsAsset final : TimelineAssetBase<HapticsBehaviour> {
    static void Describe(TypeBuilder<HapticsAsset>& type);

    float _pulseInterval = 0;  ///< Kept with the clip; a pulse goes out in every update.
    Curve _strengthCurve;      ///< Over the clip's progress, 0 to 1.
};

class HapticsBehaviour final : public TimelineBehaviour<HapticsAsset> {
    void OnInitialize() override;
    void OnBehaviourUpdate(const PlayableFrame& frame) override;

    float _pulseInterval = 0;
    Curve _strengthCurve;
};

}
