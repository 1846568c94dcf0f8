/*
 * Casts rays and lines with a filter that can be set on the component, or with a plain one when no
 * component is given.
 */
#include "toolkit/pointers/CustomRaycaster.h"

namespace qel {
namespace {

constexpr QueryFilter kSolids{.triggers = Triggers::Ignore};

}

void CustomRaycaster::Describe(TypeBuilder<CustomRaycaster>& type)
{
    type.Field("layersToIgnore", &CustomRaycaster::layersToIgnore)
        .Field("hitsTriggers", &CustomRaycaster::hitsTriggers);
}

std::optional<RayHit> CustomRaycaster::Raycast(const CustomRaycaster* custom, const Ray& ray, float length)
{
    // The virtual call lets a derived caster replace the whole test, not just the filter.
    return custom ? custom->CustomRaycast(ray, length) : Physics::Raycast(ray, length, kSolids);
}

QueryFilter CustomRaycaster::filter() const
{
    // The mask is inverted because the query takes the layers to hit. It is built anew for each
    // cast, so a changed field counts from the next one.
    return {~layersToIgnore, hitsTriggers ? Triggers::Hit : Triggers::Ignore};
}

std::optional<RayHit> CustomRaycaster::CustomRaycast(const Ray& ray, float length) const
{
    return Physics::Raycast(ray, length, filter());
}

std::optional<RayHit> CustomRaycaster::CustomLinecast(Vec3 start, Vec3 end) const
{
    return Physics::Linecast(start, end, filter());
}

}
