#pragma once

#include "toolkit/locomotion/BodyPhysics.h"

namespace qel {

class WalkSpeedModifier;

/// The player's body. It follows the head on a leash, so that one can lean over a table, holds still while a level
/// loads, and while it settles after a jump.
class VaskBodyPhysics final : public BodyPhysics {
public:
    static void Describe(TypeBuilder<VaskBodyPhysics>& type);

    /// Destroys the cameras that a level has brought along.
    static void RemoveDisallowedObjects();

    /// Inside the interior behind the doorway, the body passes through the world outside.
    bool insideKorvel() const { return _insideKorvel; }
    void setInsideKorvel(bool inside);
    void SetColliderLayers() const;

    RigidBody* GetRigidbody() const { return bodyRigidbody(); }

    /// Holds the player at the current checkpoint, without gravity, for a few frames.
    void PerformPhysicsWait();

    /// Ends whatever the body was waiting for, puts it on the floor and stops the player walking for a moment.
    void PhysicsPause();

    void SnapHeadToBody() const;

    /// Whether it follows what the live hands hold.
    void SetHandlers(bool enable) { ListenToHands(enable); }

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void EnableBodyPhysics() override;
    void DisableBodyPhysics() override;
    void UpdateColliders() override;
    Routine RestoreCollisions(Ref<DRELK_InteractableObject> released) override;

    Routine HoldAtCheckpoint();
    Routine SetHandlersLater();
    Routine PauseWalking();
    void SetGravity(bool on);
    void ApplyGravity() const;
    void SetUntouchable(bool untouchable);
    void SetWalkMultiplier(float multiplier) const;

    Ref<WalkSpeedModifier> walkSpeedModifier;
    float _colliderLeashLength = 0.3f;  ///< How far the head may move forward before the body follows, in metres.
    bool _insideKorvel = false;
    bool _hasGravity = true;                  ///< Unless a physics wait holds it.
    bool _heldForLoad = false;                ///< The level under it is on its way, or has gone.
    std::vector<Ref<Collider>> _untouchable;  ///< What of the player was switched off for the hold.
    float startWalkSpeedModifier = 1;
};

}
