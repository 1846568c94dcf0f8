#pragma once

#include "engine/math/Vector.h"
#include "engine/system/Time.h"

namespace qel {

class Collider;

/// Two solid colliders that touch, as one of them sees it. An exit has only the colliders.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;          ///< The deepest one, in the world.
    Vec3 normal;         ///< Away from the other collider.
    Vec3 ownVelocity;    ///< Before the impact, which the body's velocity has felt by now.
    Vec3 otherVelocity;  ///< Likewise.
    float impulse = 0;   ///< In newton seconds, summed over all points.

    /// The summed impact force, in newtons.
    Vec3 force() const { return normal * (impulse / Time::kPhysicsStep); }
};

}
