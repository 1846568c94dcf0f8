#include "game/scripting/interaction/LookAtTriggerAsset.h"

#include "engine/physics/Physics.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void LookAtTriggerAsset::Describe(TypeBuilder<LookAtTriggerAsset>& type)
{
    using T = LookAtTriggerAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_target", &T::_target)
        .Field("_sightDistance", &T::_sightDistance)
        .Field("_lookMinimumTime", &T::_lookMinimumTime)
        .Field("_onComplete", &T::_onComplete);
}

void LookAtTriggerBehaviour::OnInitialize()
{
    _target = Resolve(asset()._target);
}

void LookAtTriggerBehaviour::OnBehaviourUpdate(const PlayableFrame&)
{
    if (!_headset)
        _headset = PlayerRig::headset();
    if (_actionComplete || wasLeft())
        return;

    const bool wasLooking = std::exchange(_isLooking, isTargetInSight());
    if (!wasLooking || !_isLooking) {
        _currentLookTime = 0;
        return;
    }

    _currentLookTime += Time::delta();
    if (_currentLookTime >= asset()._lookMinimumTime) {
        asset()._onComplete.setBehaviour(*this);
        asset()._onComplete.PerformAction(director());
        _actionComplete = true;
    }
}

bool LookAtTriggerBehaviour::isTargetInSight() const
{
    if (!_headset)
        return false;
    // A zone is not in the way of the eye: neither a room's trigger nor the sphere that tells where a hand is. Nor is
    // the player's own body, nor those spheres when what is looked for is itself a zone, as the far part of a room.
    const QueryFilter filter{.triggers = _target && _target->isTrigger() ? Triggers::Hit : Triggers::Ignore,
                             .except = PlayerRig::playArea()};
    const auto hit = Physics::Raycast({_headset->position(), _headset->forward()}, asset()._sightDistance, filter);
    return hit && hit->collider == _target;
}

}
