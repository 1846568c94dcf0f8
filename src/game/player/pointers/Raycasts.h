#pragma once

#include "toolkit/pointers/CustomRaycaster.h"

namespace qel {

/// Passes through the player, and through what the player holds.
class IgnoreHandsRaycast final : public CustomRaycaster {
public:
    std::optional<RayHit> CustomRaycast(const Ray& ray, float length) const override;
    std::optional<RayHit> CustomLinecast(Vec3 start, Vec3 end) const override
    {
        return CustomRaycast({start, Normalised(end - start)}, Distance(start, end));
    }
};

/// A thick ray.
class SphereCustomRaycast final : public CustomRaycaster {
public:
    static void Describe(TypeBuilder<SphereCustomRaycast>& type);

    std::optional<RayHit> CustomRaycast(const Ray& ray, float length) const override;

private:
    float _detectionRadius = 0.5f;
};

/// The plain casts, with layers of its own to ignore.
class ClearAreaRaycast final : public CustomRaycaster {};

}
