#pragma once

#include "engine/physics/Physics.h"
#include "engine/xr/RigState.h"

namespace qel {

/// What the crosshair is on.
struct Sight {
    /// Longer than an arm, because a player at a desk cannot lean.
    static constexpr float kReach = 2;

    Ref<Collider> collider;  ///< Empty for a canvas, as for nothing at all.
    float distance = 10;

    /// In reach, and small or movable: something to put a hand on, rather than a wall or a zone.
    bool isHandy = false;

    /// Such a thing, but too far away to reach.
    bool isOutOfReach = false;

    bool isInReach() const { return collider && distance <= kReach; }
};

/// Looks from the rig's head into the world, past the player and what they hold.
class Sighting {
public:
    /// `view` is in the space of the play area. `putsIn`: the hand grips a loose thing, which a click would put into a
    /// socket, so that one is looked for too.
    Sight Look(const Pose& view, const Collider* held, bool putsIn);

private:
    /// `floor` is the body that the player stands on, if any.
    Sight LookAtColliders(const Ray& ray, const Collider* held, const RigidBody* floor);
    std::optional<Sight> LookBeside(const Ray& ray, float distance, const Collider* held, const RigidBody* floor) const;
    std::optional<Sight> LookForSocket(const Ray& ray, float before, const Collider& held);

    std::vector<RayHit> _hits;
};

/// A thing that the game has hung below a hand, as a belt does with the tool it hands over.
struct Carried {
    Ref<Collider> thing;  ///< Its frontmost part.
    Pose nose;            ///< In the hand's own space: the middle of that part, turned as the thing is.
};

std::optional<Carried> CarriedBy(Hand hand);

/// Whether it goes wherever the hand that holds it goes, as a lever or a drawer does not.
bool IsLoose(const Collider& thing);

/// From a point in the play area.
float DistanceTo(const Collider& thing, Vec3 point);

/// The middle of its bounds, in the play area.
Vec3 CentreOf(const Collider& thing);

}
