/*
 * Gives the play area a rigid body and two capsules, and keeps them under the headset. Each
 * physics step refits the capsules, looks for a floor, and then either lifts or lowers the play
 * area towards it or leaves the body falling. AllowedStep answers separately how much of a
 * horizontal move is free, using the same obstacle test as the floor search. Meanwhile the hands'
 * grab events switch off collisions between the capsules and what is held, and a routine switches
 * them on again after a release. The capsules have to exist before the hands are listened to.
 */
#include "toolkit/locomotion/BodyPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/grab/attach/AxisGrabAttach.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {
namespace {

constexpr float kMass = 80;
constexpr float kClimbingSpeed = 4;  // Metres per second.

/// What the move check leaves between the body and a wall.
constexpr float kSkin = 0.02f;

/// A door or a drawer stays where it is when it is held.
bool IsCarried(const Collider& collider)
{
    const auto* interactable = collider.GetComponentInParent<DRELK_InteractableObject>();
    return PlayerRig::Carries(collider.transform()) ||
           (interactable && interactable->isGrabbed() && !interactable->GetComponent<AxisGrabAttach>());
}

}

void BodyPhysics::Describe(TypeBuilder<BodyPhysics>& type)
{
    using T = BodyPhysics;
    type.Field("enableBodyCollisions", &T::enableBodyCollisions)
        .Field("bodyRadius", &T::bodyRadius)
        .Field("headsetYOffset", &T::headsetYOffset)
        .Field("playAreaHeightAdjustment", &T::playAreaHeightAdjustment)
        .Field("stepUpHeight", &T::stepUpHeight)
        .Field("stepThicknessMultiplier", &T::stepThicknessMultiplier);
}

bool BodyPhysics::IsObstacle(const Collider& collider)
{
    const RigidBody* body = collider.body();
    return !collider.isTrigger() && (!body || body->isKinematic()) && !IsCarried(collider) &&
           !Physics::IsLayerCollisionIgnored(kIgnoreRaycastLayer, collider.object().layer());
}

void BodyPhysics::OnEnable()
{
    *_current = this;
    if (PlayerRig::loaded())
        EnableBodyPhysics();
}

void BodyPhysics::OnDisable()
{
    DisableBodyPhysics();
    // Another instance may have been enabled since, and its entry has to stay.
    if (current() == this)
        *_current = nullptr;
}

void BodyPhysics::EnableBodyPhysics()
{
    // Comes first, because ListenToHands sets pairs of colliders to ignore each other and would
    // find no capsules to pair.
    CreateColliders();
    ListenToHands(true);
}

void BodyPhysics::DisableBodyPhysics()
{
    DestroyColliders();
    ListenToHands(false);
}

void BodyPhysics::CreateColliders()
{
    Object& playArea = PlayerRig::playArea()->object();
    _rigidBody = playArea.GetOrAddComponent<RigidBody>();
    _rigidBody->setMass(kMass);
    _rigidBody->setFrozenRotation(Axes::All());
    // With collisions off the body is kinematic and the capsules are triggers. The floor is still
    // looked for, but the step then moves nothing.
    _rigidBody->setKinematic(!enableBodyCollisions);

    const auto addCapsule = [&](std::string_view name) -> CapsuleCollider& {
        auto& capsule =
            PlayerObject::Generate(playArea, name, PlayerObject::Kind::Collider).AddComponent<CapsuleCollider>();
        capsule.setTrigger(!enableBodyCollisions);
        capsule.setFriction(0);
        return capsule;
    };
    _bodyCollider = addCapsule("BodyColliderContainer");
    _bodyCollider->object().setTag("BodyCollider");
    _footCollider = addCapsule("FootColliderContainer");
    PlaceColliders(playArea.transform().InverseTransformPoint(PlayerRig::feet()));
}

void BodyPhysics::DestroyColliders()
{
    for (Ref<CapsuleCollider>* capsule : {&_bodyCollider, &_footCollider}) {
        // The member is cleared first, so that the accessors already give null while the capsule
        // is taken down. Disabling it ends its collisions without relying on when Destroy takes
        // effect.
        if (const Ref<CapsuleCollider> doomed = std::exchange(*capsule, nullptr)) {
            doomed->setEnabled(false);
            doomed->object().Destroy();
        }
    }
    // The body itself stays on the play area. Left dynamic, it would go on falling with no
    // capsules to hold it up.
    if (const Ref<RigidBody> body = std::exchange(_rigidBody, nullptr))
        body->setKinematic(true);
    _isOnGround = false;
}

void BodyPhysics::UpdateColliders()
{
    // Only the horizontal part of this point is used. The height is worked out separately in
    // PlaceColliders.
    PlaceColliders(_bodyCollider->transform().InverseTransformPoint(PlayerRig::headset()->position()));
}

void BodyPhysics::PlaceColliders(Vec3 localCentre)
{
    // With the default sizes and the headset 1.7 m up, the height is 1.25 and the middle 0.934, so
    // the capsule spans about 0.31 to 1.56 m. With the headset very low the height can turn
    // negative, which is why both it and the middle are kept from falling below the radius.
    const float height =
        PlayerRig::headset()->position().y - PlayerRig::playArea()->position().y - (headsetYOffset + stepUpHeight);
    const float middle = std::max(height / 2 + stepUpHeight, bodyRadius) + playAreaHeightAdjustment;

    _bodyCollider->setRadius(bodyRadius);
    _bodyCollider->setHeight(std::max(height, bodyRadius));
    _bodyCollider->setCentre(Horizontal(localCentre) + kUp * middle);
    _footCollider->setRadius(bodyRadius * stepThicknessMultiplier);
    _footCollider->setHeight(stepUpHeight);
    // The foot fills the space that the body capsule leaves, from the floor up to stepUpHeight.
    _footCollider->setCentre(Horizontal(localCentre) + kUp * stepUpHeight / 2.f);
}

std::optional<float> BodyPhysics::FloorHeight(float reach) const
{
    // Wider than the foot, so that a step is found before the foot strikes it, and narrower than the body, so that a
    // wall is not.
    const float radius = bodyRadius * (1 + stepThicknessMultiplier) / 2;
    const Vec3 sole = _bodyCollider->transform().TransformPoint(Horizontal(_bodyCollider->centre()));
    // The sphere starts with its underside at stepUpHeight above the sole and ends with it `reach`
    // below the sole, so steps up and drops down are found by one cast.
    const auto hit = Physics::SphereCast({sole + kUp * (stepUpHeight + radius), -kUp}, radius, stepUpHeight + reach,
                                         {.triggers = Triggers::Ignore, .accepts = IsObstacle});
    // The sphere's side can touch an edge higher than its underside. With a step height of 0.3, an
    // edge at 0.35 is no floor.
    return hit && hit->point.y <= sole.y + stepUpHeight ? std::optional(hit->point.y) : std::nullopt;
}

void BodyPhysics::ForceSnapToFloor()
{
    // Without a body, or with no floor in reach, nothing is moved.
    if (const std::optional<float> floor = _bodyCollider ? FloorHeight(1000) : std::nullopt) {
        Transform& playArea = _rigidBody->transform();
        playArea.setPosition(Horizontal(playArea.position()) + kUp * *floor);
        // The speed of a fall must not carry on after the snap.
        _rigidBody->setVelocity({});
    }
}

void BodyPhysics::OnPhysicsStep()
{
    if (!_rigidBody || !_bodyCollider || !_footCollider || !PlayerRig::loaded())
        return;

    // A hand that is not tracked has no grab until it is.
    if (_isListening && std::ranges::any_of(kHands, [&](Hand hand) { return _hands[hand] != InteractGrab::Of(hand); }))
        ListenToHands(true);
    UpdateColliders();

    // Once on the ground it stays on it down a stair. In the air it has to get there.
    const float fallSpeed = std::min(_rigidBody->velocity().y, 0.f);
    // On the ground a drop of up to stepUpHeight still counts as floor. In the air the reach is
    // the fall of one step plus the skin: at 3 m/s and 0.02 s, 0.08 m.
    const std::optional<float> floor = FloorHeight(_isOnGround ? stepUpHeight : kSkin - fallSpeed * Time::delta());
    _isOnGround = floor.has_value();
    if (_rigidBody->isKinematic())
        return;

    // Only the player moves the player: a bump is not kept as speed.
    _rigidBody->setVelocity(kUp * (floor ? 0 : fallSpeed));
    if (floor) {
        Transform& playArea = _rigidBody->transform();
        // Spreads a stair over several steps: at 0.02 s each one moves 0.08 m, so a rise of 0.2 m
        // takes three.
        playArea.setPosition(MoveTowards(playArea.position(), Horizontal(playArea.position()) + kUp * *floor,
                                         kClimbingSpeed * Time::delta()));
    }
}

Vec3 BodyPhysics::AllowedStep(Vec3 step) const
{
    if (!_bodyCollider || !enableBodyCollisions || step == Vec3())
        return step;

    // A little thinner than the body, because a cast does not see a wall that it starts in.
    const Vec3 centre = _bodyCollider->transform().TransformPoint(_bodyCollider->centre());
    // From the middle to the centre of each rounded end: 0.425 for a height of 1.25 and a radius
    // of 0.2. It is held at 0 when the capsule is shorter than its own width.
    const Vec3 spine = kUp * std::max(_bodyCollider->height() / 2 - bodyRadius, 0.f);
    const auto obstacle = [&](Vec3 way) {
        // One skin of the extra length makes up for the thinner capsule, and the other is the gap
        // that is left before the wall.
        return Physics::CapsuleCast(centre - spine, centre + spine, bodyRadius - kSkin, Normalised(way),
                                    Length(way) + 2 * kSkin, {.triggers = Triggers::Ignore, .accepts = IsObstacle});
    };

    const std::optional<RayHit> hit = obstacle(step);
    if (!hit)
        return step;
    const Vec3 face = Normalised(Horizontal(hit->normal));
    // Removes only movement into the face. A step of (0.1, 0, 0.1) against a face of (-1, 0, 0)
    // becomes (0, 0, 0.1), while movement away from the face is kept by the min.
    const Vec3 along = step - face * std::min(Dot(step, face), 0.f);
    constexpr float kLeast = 1e-4f;  // Metres: a step straight at the face leaves nothing worth a cast.
    return Length(along) > kLeast && !obstacle(along) ? along : Vec3();
}

void BodyPhysics::ListenToHands(bool listen)
{
    _isListening = listen;
    for (const Hand hand : kHands) {
        // The old subscriptions go before new ones are added, so calling this again for the same
        // hand does not make it react twice.
        if (const Ref<InteractGrab> before = std::exchange(_hands[hand], listen ? InteractGrab::Of(hand) : nullptr)) {
            before->objectGrabbed.RemoveAll(this);
            before->objectUngrabbed.RemoveAll(this);
        }
        if (InteractGrab* grab = _hands[hand].get()) {
            grab->objectGrabbed.Add(this,
                                    [this](DRELK_InteractableObject& held) { IgnoreCollisions(held.object(), true); });
            grab->objectUngrabbed.Add(this, [this](DRELK_InteractableObject& released) {
                if (object().isActiveInHierarchy())
                    StartRoutine(RestoreCollisions(released));
            });
            IgnoreCollisions(grab->object(), true);
            // What was already in the hand raised no event that this could hear.
            if (grab->grabbedObject())
                IgnoreCollisions(grab->grabbedObject()->object(), true);
        }
    }
}

void BodyPhysics::IgnoreCollisions(const Object& object, bool ignore) const
{
    const auto each = [&](Collider& collider) {
        for (Collider* own : {_bodyCollider.get(), _footCollider.get()})
            if (own && !collider.isTrigger())
                Physics::IgnoreCollision(*own, collider, ignore);
    };
    // Inactive colliders are included, so that one switched on while the object is held is ignored
    // too.
    object.ForEachInChildren<Collider>(each, Inactive::Include);
}

Routine BodyPhysics::RestoreCollisions(Ref<DRELK_InteractableObject> released)
{
    // False once the object or the body is gone, or the object is held again or in a zone. The
    // routine then ends without restoring anything, and after another grab it is the next release
    // that starts a new wait.
    const auto isLoose = [&] { return released && _bodyCollider && !released->isGrabbed() && !released->isInZone(); };
    // Waits at least once, even if the object is already clear. What is tested is the object's
    // origin against the body capsule's bounds, not its whole shape.
    do
        co_await Seconds(0.25);
    while (isLoose() && _bodyCollider->bounds().Contains(released->transform().position()));
    // Asked again because the loop also ends when the object is no longer loose.
    if (isLoose())
        IgnoreCollisions(released->object(), false);
}

}
