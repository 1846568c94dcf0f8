#pragma once

#include "toolkit/rig/PlayerRig.h"

namespace qel {

class CapsuleCollider;
class DRELK_InteractableObject;
class InteractGrab;
class RigidBody;

/// The player's body: a rigid body on the play area, with a capsule from the head down to the knees and a thin foot
/// below it. It falls, climbs what is lower than the knees, goes along what is higher, and is not pushed by what it
/// holds.
class BodyPhysics : public Component {
public:
    static void Describe(TypeBuilder<BodyPhysics>& type);

    /// The one that is enabled.
    static BodyPhysics* current() { return _current->get(); }

    /// Whether it would stop the player: it is solid, on a layer that the body meets, not carried, and not something
    /// that physics can knock aside.
    static bool IsObstacle(const Collider& collider);

    /// All null while it is off.
    RigidBody* bodyRigidbody() const { return _rigidBody.get(); }
    CapsuleCollider* bodyCollider() const { return _bodyCollider.get(); }
    CapsuleCollider* footCollider() const { return _footCollider.get(); }

    bool isOnGround() const { return _isOnGround; }
    bool isFalling() const { return _rigidBody && !_isOnGround; }

    /// What of the step the body can take: all of it while the way is clear, and against an obstacle the part that
    /// runs along the obstacle's face, so that a walk at a slant to a wall goes on beside it. Nothing where that is
    /// blocked too, as in a corner.
    Vec3 AllowedStep(Vec3 step) const;

    /// Puts the play area on the floor under the body, however far down that is.
    void ForceSnapToFloor();

    /// For all colliders on and below the object.
    void IgnoreCollisions(const Object& object, bool ignore) const;

    void OnCreate() override { PlayerRig::SwitchWithSetup(*this); }
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnDestroy() override { PlayerRig::StopSwitchingWithSetup(*this); }

protected:
    virtual void EnableBodyPhysics();
    virtual void DisableBodyPhysics();

    /// Fits the colliders to the head, before every step.
    virtual void UpdateColliders();

    /// Lets an object that was released collide with the body again, once the two are apart.
    virtual Routine RestoreCollisions(Ref<DRELK_InteractableObject> released);

    void CreateColliders();
    void DestroyColliders();

    /// Puts both colliders over a point of the play area's floor, as tall as the head is high.
    void PlaceColliders(Vec3 localCentre);

    /// Begins or ends following what the live hands hold.
    void ListenToHands(bool listen);

    bool enableBodyCollisions = true;
    float bodyRadius = 0.2f;
    float headsetYOffset = 0.15f;  ///< How far below the eyes the capsule ends.
    float playAreaHeightAdjustment = 0.009f;
    float stepUpHeight = 0.3f;
    float stepThicknessMultiplier = 0.5f;  ///< The foot's radius, as a share of the body's.

private:
    std::optional<float> FloorHeight(float reach) const;

    static inline PerRun<Ref<BodyPhysics>> _current;

    Ref<RigidBody> _rigidBody;
    Ref<CapsuleCollider> _bodyCollider;
    Ref<CapsuleCollider> _footCollider;
    PerHand<Ref<InteractGrab>> _hands;
    bool _isListening = false;
    bool _isOnGround = false;
};

}
