/*
 * Offers two casts for pointers to use in place of a plain one: a ray that passes through the
 * player's own play area, and a sphere that also catches what a thin ray would narrowly miss.
 */
#include "game/player/pointers/Raycasts.h"

#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr float kTooFar = 1000;

}

std::optional<RayHit> IgnoreHandsRaycast::CustomRaycast(const Ray& ray, float length) const
{
    QueryFilter withoutPlayer = filter();
    withoutPlayer.except = PlayerRig::playArea();
    const std::optional<RayHit> hit = Physics::Raycast(ray, length, withoutPlayer);
    // Hits at 1000 or beyond count as none, even if the length allows them.
    return hit && hit->distance < kTooFar ? hit : std::nullopt;
}

void SphereCustomRaycast::Describe(TypeBuilder<SphereCustomRaycast>& type)
{
    type.Base<CustomRaycaster>().Field("_detectionRadius", &SphereCustomRaycast::_detectionRadius);
}

std::optional<RayHit> SphereCustomRaycast::CustomRaycast(const Ray& ray, float length) const
{
    return Physics::SphereCast(ray, _detectionRadius, length, filter());
}

}
