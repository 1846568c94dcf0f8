#pragma once

#include "engine/math/Bounds.h"

#include <array>
#include <optional>

namespace qel {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kUp;  ///< Of unit length.
    float offset = 0;   ///< The signed distance of the origin.

    static Plane Through(Vec3 point, Vec3 normal);

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 point) const { return Dot(normal, point) + offset; }
    Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }

    /// How far along the ray it meets the plane, from either side.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// What a camera sees, as six planes that face inwards.
struct Frustum {
    std::array<Plane, 6> planes;

    /// From a matrix that takes the world to a clip space of -1..1 on every axis.
    static Frustum FromMatrix(const Mat4& worldToClip);

    bool Contains(Vec3 point) const { return Intersects({point, point}); }

    /// Conservative: a box just outside a corner may count as seen.
    bool Intersects(const Bounds& bounds) const;
};

}
