/*
 * Measures against planes, and tests boxes against the six planes of a view.
 */
#include "engine/math/Plane.h"

namespace qel {

Plane Plane::Through(Vec3 point, Vec3 normal)
{
    normal = Normalised(normal);
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    // Positive when the ray runs against the normal. From 5 below a floor, looking up, both
    // distance and approach are negative, and -5 / -1 gives a hit at 5.
    const float approach = -Dot(normal, ray.direction);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    const float distance = SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Mat4& worldToClip)
{
    const Mat4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A visible point has -w <= x <= w, so w + x and w - x must not be negative; likewise for
        // y and z.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? -1.f : 1.f);
        const float length = std::max(Length(Vec3(plane)), 1e-20f);
        frustum.planes[side] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const
{
    const Vec3 centre = bounds.centre();
    const Vec3 extents = bounds.extents();
    return !bounds.isEmpty() && std::ranges::all_of(planes, [&](const Plane& plane) {
        // Tests the corner furthest along the normal. A centre 3 outside with a reach of 4 gives
        // 1, so the box stays.
        return plane.SignedDistance(centre) + Dot(glm::abs(plane.normal), extents) >= 0;
    });
}

}
