/*
 * Moves the player's capsule after the head and decides when the body may fall, touch things and
 * walk. Each physics step looks for the start or end of a level load, and then withholds or
 * returns gravity and the player's colliders. Shorter holds run as routines, one at the checkpoint
 * and one for walking. Gravity needs both the checkpoint hold and the load to be over, and each
 * has its own flag, so neither can end the other's hold.
 */
#include "game/player/VaskBodyPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadCommonScene.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/player/locomotion/WalkSpeedModifier.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr int kPlacements = 6;
constexpr float kDrag = 0.1f;
constexpr float kSecondsBeforeHandlers = 2;
constexpr float kPauseSeconds = 0.25f;

/// Of the way to a head that has moved sideways or backwards, in each step.
constexpr float kFollowShare = 0.3f;

bool IsAllowed(const Camera& camera)
{
    const PlayerRig* rig = PlayerRig::loaded();
    return (rig && camera.transform().IsChildOf(rig->transform())) || PlayerRig::Carries(camera.transform()) ||
           camera.name() == "CaptureCamera" || camera.object().scene()->name() == LoadCommonScene::kBootSceneName;
}

}

void VaskBodyPhysics::Describe(TypeBuilder<VaskBodyPhysics>& type)
{
    type.Base<BodyPhysics>()
        .Field("walkSpeedModifier", &VaskBodyPhysics::walkSpeedModifier)
        .Field("_colliderLeashLength", &VaskBodyPhysics::_colliderLeashLength);
}

void VaskBodyPhysics::RemoveDisallowedObjects()
{
    for (const Camera* camera : FindComponents<Camera>()) {
        if (!IsAllowed(*camera)) {
            Log::Error("Deleting camera '{}' which appear to be added outside of DRELK.", camera->DebugName());
            camera->object().Destroy();
        }
    }
}

void VaskBodyPhysics::setInsideKorvel(bool inside)
{
    _insideKorvel = inside;
    SetColliderLayers();
}

void VaskBodyPhysics::SetColliderLayers() const
{
    Log::Info("SetColliderLayers {0}", _insideKorvel ? "True" : "False");
    Physics::IgnoreLayerCollision(kIgnoreRaycastLayer, kDefaultLayer, _insideKorvel);
}

void VaskBodyPhysics::EnableBodyPhysics()
{
    CreateColliders();
    SetColliderLayers();
    SetHandlers(true);
    PerformPhysicsWait();
    GetRigidbody()->setDrag(kDrag);
}

void VaskBodyPhysics::DisableBodyPhysics()
{
    // A walking pause that is cut off here has left the multiplier at 0 and cannot put it back, so
    // the next line does.
    StopAllRoutines();
    SetWalkMultiplier(startWalkSpeedModifier);
    BodyPhysics::DisableBodyPhysics();
}

void VaskBodyPhysics::OnFirstFrame()
{
    // Pauses set the multiplier to 0 and come back to this value, so it has to be read while no
    // pause is running.
    startWalkSpeedModifier = WalkSpeedModifier::settingsMultiplier();
    StartRoutine(SetHandlersLater());
}

Routine VaskBodyPhysics::SetHandlersLater()
{
    co_await Seconds(kSecondsBeforeHandlers);
    SetHandlers(true);
}

void VaskBodyPhysics::OnPhysicsStep()
{
    // Between a level's going and its checkpoint's placement there is nothing to stand on, and nowhere to fall to.
    LoadGameScene* loader = LoadGameScene::instance();
    // Acts once when a load begins and once when it ends. Without a loader nothing is held.
    if (const bool held = loader && (loader->isBusy() || !loader->scene()); held != _heldForLoad) {
        _heldForLoad = held;
        ApplyGravity();
        SetUntouchable(held);
    }
    BodyPhysics::OnPhysicsStep();
}

void VaskBodyPhysics::SetGravity(bool on)
{
    // The wish is kept even during a load, so a checkpoint hold that ends then does not drop the
    // player; ApplyGravity grants it once the load is over.
    _hasGravity = on;
    ApplyGravity();
}

void VaskBodyPhysics::SetUntouchable(bool untouchable)
{
    // Nor is there anything to touch: the next level's zones, tiles and doors would find the body and the hands
    // where the last one left them.
    if (untouchable && PlayerRig::playArea()) {
        for (Collider* own : PlayerRig::playArea()->object().GetComponentsInChildren<Collider>())
            if (own->isEnabled()) {
                // Only colliders that were on are noted, so one that was off for another reason
                // stays off afterwards.
                own->setEnabled(false);
                _untouchable.emplace_back(own);
            }
    } else if (!untouchable) {
        for (const Ref<Collider>& own : std::exchange(_untouchable, {}))
            if (own)
                own->setEnabled(true);
    }
}

void VaskBodyPhysics::ApplyGravity() const
{
    if (RigidBody* body = GetRigidbody()) {
        body->setUsesGravity(_hasGravity && !_heldForLoad);
        if (_heldForLoad)
            body->setVelocity({});
    }
}

void VaskBodyPhysics::PerformPhysicsWait()
{
    SetGravity(false);
    if (RigidBody* body = GetRigidbody())
        body->setVelocity({});
    StartRoutine(HoldAtCheckpoint());
}

Routine VaskBodyPhysics::HoldAtCheckpoint()
{
    // Read once, so that all six placements go to the same checkpoint even if the current one
    // changes meanwhile.
    const Ref<StageCheckpoint> checkpoint = StageCheckpoint::currentCheckpoint();
    for (int placement = 0; placement < kPlacements; ++placement) {
        if (checkpoint)
            StageCheckpoint::MovePlayerToPosition(
                checkpoint->startPosition(), checkpoint->startTransform().rotation(),
                checkpoint->playerAlign() == StageCheckpoint::PlayerAlign::PlayerForward, true);
        co_await EndOfFrame();
    }
    SetGravity(true);
}

void VaskBodyPhysics::PhysicsPause()
{
    // A physics wait that is stopped here cannot give the gravity back itself.
    StopAllRoutines();
    SetGravity(true);
    StartRoutine(PauseWalking());
}

Routine VaskBodyPhysics::PauseWalking()
{
    ForceSnapToFloor();
    SetWalkMultiplier(0);
    co_await Seconds(kPauseSeconds);
    // Returns to the speed noted in the first frame and not to the one the pause found, so a
    // second pause during the first does not take 0 for the normal speed.
    SetWalkMultiplier(startWalkSpeedModifier);
}

void VaskBodyPhysics::SetWalkMultiplier(float multiplier) const
{
    WalkSpeedModifier::setSettingsMultiplier(multiplier);

    // Each control scheme has a modifier of its own, and the live one is the one that counts.
    for (WalkSpeedModifier* modifier : {walkSpeedModifier.get(), WalkSpeedModifier::instance()})
        if (modifier)
            modifier->SetWalkSpeeds();
}

void VaskBodyPhysics::SnapHeadToBody() const
{
    if (CapsuleCollider* body = bodyCollider())
        body->setCentre(body->transform().InverseTransformPoint(PlayerRig::headset()->position()));
}

// Works in the body's local space and on the horizontal part alone, so the capsule keeps its
// height. With the head 0.1 m behind the centre, the centre moves 0.03 m in this step. With the
// head 0.5 m ahead and a leash of 0.3 m, it moves 0.2 m at once.
void VaskBodyPhysics::UpdateColliders()
{
    const Transform& body = bodyCollider()->transform();
    const Transform& head = *PlayerRig::headset();
    Vec3 centre = bodyCollider()->centre();
    const Vec3 offset = Horizontal(body.InverseTransformPoint(head.position()) - centre);
    const float distance = Length(offset);

    // A head right over the centre gives 0 and takes this branch, so the division below never
    // meets a distance of 0.
    if (Dot(body.InverseTransformDirection(head.forward()), offset) <= 0)
        centre += offset * kFollowShare;
    else if (distance > _colliderLeashLength)
        centre += offset / distance * (distance - _colliderLeashLength);
    PlaceColliders(centre);
}

Routine VaskBodyPhysics::RestoreCollisions(Ref<DRELK_InteractableObject> released)
{
    // By the end of the frame the object may be gone, grabbed again or in a zone, and then its
    // collisions are left as they are.
    co_await EndOfFrame();
    if (released && !released->isGrabbed() && !released->isInZone())
        IgnoreCollisions(released->object(), false);
}

}
