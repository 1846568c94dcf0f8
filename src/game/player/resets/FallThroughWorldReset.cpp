#include "game/player/resets/FallThroughWorldReset.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/state/GameState.h"
#include "game/player/VaskBodyPhysics.h"

namespace qel {

void FallThroughWorldReset::Describe(TypeBuilder<FallThroughWorldReset>& type)
{
    type.Field("_minimumZ", &FallThroughWorldReset::_minimumZ)
        .Field("_safePosition", &FallThroughWorldReset::_safePosition);
}

void FallThroughWorldReset::OnFirstFrame()
{
    _physics = FindComponent<VaskBodyPhysics>();
    if (!_physics) {
        Log::Error(*this, "Failed to find a VaskBodyPhysics object in scene!");
        setEnabled(false);
    }
}

void FallThroughWorldReset::OnFrame()
{
    RigidBody* _rigidBody = _physics && PlayerRig::loaded() ? _physics->bodyRigidbody() : nullptr;
    if (!_rigidBody)
        return;

    if (StageCheckpoint* reached = GameState::instance() ? GameState::instance()->currentCheckpoint() : nullptr;
        reached && _safeCheckpoint != reached) {
        _safePosition = reached->startPosition();
        _safeCheckpoint = reached;
    }

    // Where the body stands, which a head that has gone through a wall leaves behind. The stick moves the body
    // without giving it a velocity, and the last step before an edge is no safe place.
    const Vec3 feet = PlayerRig::feet();
    const CapsuleCollider* collider = _physics->bodyCollider();
    const Vec3 stance =
        collider ? Horizontal(collider->transform().TransformPoint(collider->centre())) + kUp * feet.y : feet;
    const bool isStill =
        Distance(std::exchange(_lastStance, stance), stance) < 0.002f && Length(_rigidBody->velocity()) < 0.2f;
    if (_physics->isOnGround() && isStill)
        _safePosition = stance;

    if (feet.y < _minimumZ) {
        PlayerRig::playArea()->Translate(_safePosition - feet);
        _physics->SnapHeadToBody();
        _rigidBody->setVelocity({});
    }
}

}
