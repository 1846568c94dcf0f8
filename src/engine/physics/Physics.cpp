/*
 * Answers ray, sweep and overlap queries, and edits the rules for which colliders meet. Casts go
 * through Cast and overlaps through ForEachOverlap. Both refuse an unusable form, sync the
 * simulation with the transforms, let its tree offer fixtures by their bounds, and then filter and
 * test each one exactly. The order in which the tree offers them means nothing, so the public
 * functions settle it by comparing or sorting. The simulation hears of an ignore rule only when it
 * changes.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/Simulation.h"

namespace qel {
namespace {

bool Passes(const Fixture& fixture, const QueryFilter& filter)
{
    // The caller's own test comes last, so it runs only on colliders that passed the rest.
    // `except` rules out a whole branch of the hierarchy.
    return filter.layers.Contains(fixture.layer) && (!fixture.trigger || filter.triggers == Triggers::Hit) &&
           !(filter.except && fixture.collider.transform().IsChildOf(*filter.except)) &&
           (!filter.accepts || filter.accepts(fixture.collider));
}

/// Ties go to the older collider, so that the answer does not depend on the shape of the tree.
bool IsNearer(const RayHit& a, const RayHit& b)
{
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
}

bool IsSound(const ColliderForm& form)
{
    // A sum is finite only if both its parts are, so one test covers the position and the size.
    const bool finite = IsFinite(form.pose.position + form.size) && IsFinite(form.pose.rotation);
    if (!finite)
        Log::Error("Ignored a physics query that is not finite");
    return finite && form.kind != ColliderForm::Kind::None;
}

/// Casts a convex form, which is a ray if it has no size. `found` says how far to look from then on.
void Cast(const ColliderForm& form, Vec3 direction, float length, const QueryFilter& filter,
          FunctionRef<float(const RayHit&)> found)
{
    // An infinite length is allowed. NaN is not, since no comparison with it would hold.
    if (!IsFinite(direction) || std::isnan(length))
        return Log::Error("Ignored a physics query that is not finite");
    const Ray ray{form.pose.position, Normalised(direction)};
    // A zero direction finds nothing and logs nothing, as for a Linecast between two equal points.
    if (!IsSound(form) || ray.direction == Vec3())
        return;

    std::optional<Shape> moving;
    if (form.size.x > 0)
        moving.emplace(form);

    Simulation::Get().Sync();
    // `length` is captured by reference, so what the callback returns limits the exact tests that
    // follow.
    Simulation::Get().tree().Along(ray, form.bounds().extents(), length, [&](Fixture& fixture) {
        if (!Passes(fixture, filter))
            return;
        const Shape& shape = fixture.shape;
        if (const auto hit = moving ? shape.Sweep(*moving, ray.direction, length) : shape.Raycast(ray, length))
            length = found({fixture.collider, hit->point, hit->normal, hit->distance});
    });
}

std::optional<RayHit> CastToNearest(const ColliderForm& form, Vec3 direction, float length, const QueryFilter& filter)
{
    std::optional<RayHit> nearest;
    Cast(form, direction, length, filter, [&](const RayHit& hit) {
        if (!nearest || IsNearer(hit, *nearest))
            nearest = hit;
        // Looks a centimetre past the nearest hit, so that rounding cannot cut off a tie that
        // IsNearer should settle. With a hit at 5 the search goes on to 5.01, but not past the
        // length that was asked for.
        return std::min(length, nearest->distance + 0.01f);
    });
    return nearest;
}

void ForEachOverlap(const ColliderForm& form, const QueryFilter& filter, FunctionRef<void(Collider&)> visit)
{
    if (!IsSound(form))
        return;
    const Shape shape(form);
    Simulation::Get().Sync();
    Simulation::Get().tree().Within(shape.bounds(), [&](Fixture& fixture) {
        if (Passes(fixture, filter) && shape.Touches(fixture.shape))
            visit(fixture.collider);
    });
}

}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, const QueryFilter& filter)
{
    return SphereCast(ray, 0, length, filter);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, const QueryFilter& filter)
{
    return Raycast({from, to - from}, Distance(from, to), filter);
}

void Physics::RaycastAll(const Ray& ray, float length, const QueryFilter& filter, std::vector<RayHit>& hits)
{
    hits.clear();
    Cast(ColliderForm::Sphere(ray.origin, 0), ray.direction, length, filter, [&](const RayHit& hit) {
        hits.push_back(hit);
        // The reach stays as it is, because the farther colliders are wanted too.
        return length;
    });
    std::ranges::sort(hits, IsNearer);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float length, const QueryFilter& filter)
{
    return CastToNearest(ColliderForm::Sphere(ray.origin, radius), ray.direction, length, filter);
}

std::optional<RayHit> Physics::CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float length,
                                           const QueryFilter& filter)
{
    return CastToNearest(ColliderForm::Capsule(a, b, radius), direction, length, filter);
}

void Physics::Overlap(const ColliderForm& form, const QueryFilter& filter, std::vector<Collider*>& found)
{
    found.clear();
    ForEachOverlap(form, filter, [&](Collider& collider) { found.push_back(&collider); });
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->handle().generation; });
}

bool Physics::IsOccupied(const ColliderForm& form, const QueryFilter& filter)
{
    bool occupied = false;
    ForEachOverlap(form, filter, [&](Collider&) { occupied = true; });
    return occupied;
}

Vec3 Physics::gravity()
{
    return Simulation::Get().gravity();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (LayerMask::Of(a) == LayerMask() || LayerMask::Of(b) == LayerMask())
        return Log::Error("Cannot change how the layers {} and {} collide: there is no such layer", a, b);
    if (IsLayerCollisionIgnored(a, b) != ignore)
        Simulation::Get().IgnoreLayers(a, b, ignore);
}

bool Physics::IsLayerCollisionIgnored(int a, int b)
{
    return LayerMask::Of(a) != LayerMask() && Simulation::Get().layersIgnoredBy(a).Contains(b);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    if (IsCollisionIgnored(a, b) == ignore)
        return;
    // Each of the two lists the other, so that either list can answer.
    for (const auto& pair : {std::pair(&a, &b), std::pair(&b, &a)}) {
        Collider& own = *pair.first;
        // Drops references to colliders that are gone, and an older entry for this one, so that
        // adding it again cannot list it twice.
        std::erase_if(own._ignored, [&](const Ref<Collider>& ignored) { return !ignored || ignored == pair.second; });
        if (ignore)
            own._ignored.emplace_back(pair.second);
        if (own.isActiveAndEnabled())
            Simulation::Get().NoteNewRules(*own._fixture);
    }
}

bool Physics::IsCollisionIgnored(const Collider& a, const Collider& b)
{
    // The shorter list is enough. Lists of 5 and 2 swap once, and equal ones do not, which ends
    // the recursion.
    if (a._ignored.size() > b._ignored.size())
        return IsCollisionIgnored(b, a);
    return std::find(a._ignored.begin(), a._ignored.end(), &b) != a._ignored.end();
}

}
