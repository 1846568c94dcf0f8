/*
 * A cast straight along the hand decides the shape. A hit that the pointer accepts is the landing
 * point itself; after a miss or a refused hit, the end of the ray becomes a joint from which a
 * second cast looks straight down. Hand, joint and landing point then bend one quadratic curve.
 */
#include "toolkit/pointers/DRELK_BezierPointerRenderer.h"

#include "toolkit/pointers/DRELK_Pointer.h"

namespace qel {
namespace {

constexpr int kPoints = 24;

/// How far short of a wall the arc turns down, so that the player does not land against it.
constexpr float kWallClearance = 0.3f;
constexpr float kDeepestDrop = 30;

}

DRELK_BezierPointerRenderer::DRELK_BezierPointerRenderer()
{
    maximumLength = 7;
    _cursorSize = 0.5f;
    _tracerWidth = 0.015f;
}

std::optional<RayHit> DRELK_BezierPointerRenderer::Cast(const DRELK_Pointer& pointer)
{
    const Ray ray = origin();
    std::optional<RayHit> hit = CustomRaycaster::Raycast(customRaycast.get(), ray, maximumLength);
    Vec3 joint = ray.PointAt(hit ? hit->distance : maximumLength);

    if (hit && pointer.Accepts(*hit)) {
        // The joint rises above the midpoint by a fifth of the distance, so a floor hit 5 m away
        // lifts it by 1 m.
        joint = (ray.origin + joint) / 2.f + kUp * hit->distance * 0.2f;
    } else {
        joint = MoveTowards(joint, ray.origin, hit ? kWallClearance : 0);
        hit = CustomRaycaster::Raycast(customRaycast.get(), {joint, -kUp}, kDeepestDrop);
    }

    const Vec3 end = hit ? hit->point : joint - kUp * maximumLength;
    std::array<Vec3, kPoints> points;
    for (int i = 0; i < kPoints; ++i) {
        const float t = float(i) / (kPoints - 1);
        points[i] = Lerp(Lerp(ray.origin, joint, t), Lerp(joint, end, t), t);
    }
    // After the downward cast this held the length of the drop alone.
    if (hit)
        hit->distance = Distance(ray.origin, end);

    if (IsWallClipping() || IsPlayerMoving())
        Hide();
    else
        Show(points, hit ? std::optional(hit->normal) : std::nullopt, hit && pointer.Accepts(*hit));
    return hit;
}

}
