#pragma once

#include "engine/math/Plane.h"
#include "engine/physics/Collider.h"

namespace qel {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;  ///< On the collider.
    Vec3 normal;
    float distance = 0;  ///< How far the ray or the shape got.
};

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = ~LayerMask::Of(kIgnoreRaycastLayer);
    Triggers triggers = Triggers::Hit;
    const Transform* except = nullptr;  ///< Nothing on or below this.
    bool (*accepts)(const Collider&) = nullptr;
};

/// Questions to the physical world, and its rules.
///
/// A query sees transforms as they are now, and a cast ignores a collider that it starts inside. Those that find many
/// things replace what is in the list they are lent: keep that list, and they do not allocate.
class Physics {
public:
    static std::optional<RayHit> Raycast(const Ray& ray, float length = kInfinity, const QueryFilter& filter = {});
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});

    /// One hit for each collider, the nearest first.
    static void RaycastAll(const Ray& ray, float length, const QueryFilter& filter, std::vector<RayHit>& hits);

    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length = kInfinity,
                                            const QueryFilter& filter = {});

    /// `a` and `b` are the centres of its caps.
    static std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float length = kInfinity,
                                             const QueryFilter& filter = {});

    /// In the order of their creation. A mesh that is not convex has no inside.
    static void Overlap(const ColliderForm& form, const QueryFilter& filter, std::vector<Collider*>& found);
    static void OverlapSphere(Vec3 centre, float radius, const QueryFilter& filter, std::vector<Collider*>& found)
    {
        Overlap(ColliderForm::Sphere(centre, radius), filter, found);
    }

    /// Whether Overlap would find anything.
    static bool IsOccupied(const ColliderForm& form, const QueryFilter& filter = {});

    static Vec3 gravity();

    // Both rules hold for triggers too. Colliders that they part get their exit in the next step.

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool IsLayerCollisionIgnored(int a, int b);

    /// It lasts while either is switched off.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool IsCollisionIgnored(const Collider& a, const Collider& b);
};

}
