#pragma once

#include "game/scripting/TimelineAction.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class LookAtTriggerBehaviour;

/// Acts once the player has looked straight at a collider for a while. Only its exit arms it again: a jump does not.
struct LookAtTriggerAsset final : TimelineAssetBase<LookAtTriggerBehaviour> {
    static void Describe(TypeBuilder<LookAtTriggerAsset>& type);

    SceneReference<Collider> _target;
    float _sightDistance = 0;    ///< Metres.
    float _lookMinimumTime = 0;  ///< Seconds without looking away.
    TimelineAction _onComplete;
};

class LookAtTriggerBehaviour final : public TimelineBehaviour<LookAtTriggerAsset> {
    void OnInitialize() override;
    void OnBehaviourUpdate(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override { _actionComplete = false; }

    bool isTargetInSight() const;

    Ref<Transform> _headset;
    Ref<Collider> _target;
    bool _isLooking = false;
    float _currentLookTime = 0;
    bool _actionComplete = false;
};

}
