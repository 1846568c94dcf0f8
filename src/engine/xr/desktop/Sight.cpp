#include "engine/xr/desktop/Sight.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Interface.h"
#include "engine/xr/Rig.h"

namespace qel {
namespace {

constexpr float kRange = 50;
constexpr float kLargestHandySize = 0.7f;

/// How far below the eye the floor is looked for.
constexpr float kFloorDepth = 2.5f;

/// Beyond this a thing out of reach is not worth a sign: it is part of the view.
constexpr float kFarthestShown = 6;

/// How far a thing that moves may lie beside the crosshair and still be the one it is on. A mouse cannot follow the
/// edge of a thin tool that hangs in front of its board.
constexpr float kAimSlack = 0.05f;

/// A canvas this close to a collider is part of that thing, rather than a menu in front of it.
constexpr float kPlateThickness = 0.05f;

const Transform* TrackingSpace()
{
    const Transform* head = Rig::Get().headTransform();
    return head ? head->parent() : nullptr;
}

Pose InWorld(const Pose& pose)
{
    const Transform* space = TrackingSpace();
    return space ? space->pose() * pose : pose;
}

/// The top of all that belongs to the player: their body if they have one.
const Transform* Player()
{
    const Transform* space = TrackingSpace();
    const RigidBody* body = space ? space->object().GetComponentInParent<RigidBody>() : nullptr;
    return body ? &body->transform() : space;
}

/// A solid part is as big as the whole of the thing that it is part of: the thin side of a cabinet is no handle.
bool IsSmall(const Collider& collider)
{
    Bounds bounds = collider.bounds();
    if (!collider.isTrigger())
        for (const Collider* part : collider.object().GetComponents<Collider>())
            if (part->isEnabled() && !part->isTrigger())
                bounds.Encapsulate(part->bounds());
    const Vec3 size = bounds.size();
    return std::max({size.x, size.y, size.z}) <= kLargestHandySize;
}

/// What the player stands on is floor, and so is all that is big about it, though it may move as a lift does. A lever
/// that rides on it is still a lever.
bool IsFloor(const Collider& collider, const RigidBody* floor)
{
    return floor && collider.body() == floor && !IsSmall(collider);
}

}

Sight Sighting::Look(const Pose& view, const Collider* held, bool putsIn)
{
    const Pose eye = InWorld(view);
    const Ray ray{eye.position, eye.rotation * kForward};

    const std::optional<RayHit> floor =
        Physics::Raycast({eye.position, -kUp}, kFloorDepth, {.triggers = Triggers::Ignore, .except = Player()});
    const RigidBody* floorBody = floor ? floor->collider->body() : nullptr;

    // While the game is paused a hand only points.
    Sight sight = Time::scale() > 0 ? LookAtColliders(ray, held, floorBody) : Sight();
    if (Time::scale() > 0 && putsIn && held)
        if (const std::optional<Sight> socket = LookForSocket(ray, sight.collider ? sight.distance : kRange, *held))
            sight = *socket;
    const auto menu = Interface::Get().Raycast(ray, sight.collider ? sight.distance - kPlateThickness : kRange);
    return menu ? Sight{.distance = menu->distance} : sight;
}

Sight Sighting::LookAtColliders(const Ray& ray, const Collider* held, const RigidBody* floor)
{
    Physics::RaycastAll(ray, kRange, {.except = Player()}, _hits);
    for (const RayHit& hit : _hits) {
        const Collider& collider = *hit.collider;
        const bool isHeld = held && held->body() && collider.transform().IsChildOf(held->body()->transform());
        if (isHeld || (collider.isTrigger() && !IsSmall(collider)))
            continue;
        const bool isFloor = IsFloor(collider, floor);
        if ((!collider.body() || isFloor) && hit.distance <= Sight::kReach + kAimSlack)
            if (const std::optional<Sight> beside = LookBeside(ray, hit.distance, held, floor))
                return *beside;
        const bool handy = !isFloor && (collider.body() || IsSmall(collider));
        const bool inReach = hit.distance <= Sight::kReach;
        return {hit.collider, hit.distance, inReach && handy, !inReach && handy && hit.distance <= kFarthestShown};
    }
    return {};
}

/// A thing that moves, just beside the line to something fixed, is what the player meant.
std::optional<Sight> Sighting::LookBeside(const Ray& ray, float distance, const Collider* held,
                                          const RigidBody* floor) const
{
    const std::optional<RayHit> hit =
        Physics::SphereCast(ray, kAimSlack, distance, {.triggers = Triggers::Ignore, .except = Player()});
    const RigidBody* body = hit ? hit->collider->body() : nullptr;
    if (!body || IsFloor(*hit->collider, floor) || (held && held->body() == body) || hit->distance > Sight::kReach)
        return std::nullopt;
    // As deep as the point that the sphere touched, which lies off the line.
    return Sight{hit->collider, Dot(hit->point - ray.origin, ray.direction), true};
}

/// What a hand holds can go into a socket: a small trigger before what the line meets, on whatever layer it lies, as
/// sockets are often kept out of the way of rays.
std::optional<Sight> Sighting::LookForSocket(const Ray& ray, float before, const Collider& held)
{
    Physics::RaycastAll(ray, std::min(before, Sight::kReach), {.layers = LayerMask::All(), .except = Player()}, _hits);
    for (const RayHit& hit : _hits) {
        const Collider& collider = *hit.collider;
        const bool isHeld = held.body() && collider.transform().IsChildOf(held.body()->transform());
        if (collider.isTrigger() && IsSmall(collider) && !isHeld)
            return Sight{hit.collider, hit.distance, true};
    }
    return std::nullopt;
}

std::optional<Carried> CarriedBy(Hand hand)
{
    const Transform* tracked = Rig::Get().handTransform(hand);
    const RigidBody* body = nullptr;
    if (tracked)
        tracked->object().ForEachInChildren<RigidBody>([&](const RigidBody& found) {
            // The hand's own sensors are left out of rays, as a thing in it is not.
            if (!body && &found.object() != &tracked->object() && found.object().layer() != kIgnoreRaycastLayer)
                body = &found;
        });
    if (!body)
        return std::nullopt;

    // A tool points along its own forward, from the part that reaches furthest that way.
    const Vec3 forward = body->transform().forward();
    Collider* front = nullptr;
    float furthest = -std::numeric_limits<float>::infinity();
    body->object().ForEachInChildren<Collider>([&](Collider& collider) {
        const Bounds bounds = collider.bounds();
        const float reach = Dot(bounds.centre(), forward) + Dot(bounds.extents(), glm::abs(forward));
        if (collider.isEnabled() && !collider.isTrigger() && collider.body() == body && reach > furthest) {
            furthest = reach;
            front = &collider;
        }
    });
    if (!front)
        return std::nullopt;
    return Carried{front, Inverse(tracked->pose()) * Pose{front->bounds().centre(), body->transform().rotation()}};
}

bool IsLoose(const Collider& thing)
{
    if (const Transform* player = Player(); player && thing.transform().IsChildOf(*player))
        return true;
    const RigidBody* body = thing.body();
    return body && !body->isKinematic() && !body->GetComponent<Joint>();
}

Vec3 CentreOf(const Collider& thing)
{
    const Transform* space = TrackingSpace();
    const Vec3 centre = thing.bounds().centre();
    return space ? Inverse(space->pose()) * centre : centre;
}

float DistanceTo(const Collider& thing, Vec3 point)
{
    const Vec3 inWorld = InWorld({point}).position;
    return Distance(inWorld, thing.ClosestPoint(inWorld));
}

}
