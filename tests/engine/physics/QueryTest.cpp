/*
 * Checks casts, overlaps and the triangles of colliders against positions worked out by hand. One
 * table of shapes feeds the loops; since its entries agree on their reach along z, the same
 * numbers serve for each of them. The loops that build a live scene end each turn with Quit, so
 * that one shape is gone before the next is added.
 */
#include "PhysicsTest.h"
#include "support/Allocations.h"

namespace qel {
namespace {

using Queries = PhysicsTest;

// Each reaches half a metre from its centre along z.
constexpr const char* kShapes[] = {
    R"("BoxCollider": {})",
    R"("SphereCollider": {})",
    R"("CapsuleCollider": {})",
    R"("CapsuleCollider": { "direction": "Z", "radius": 0.2, "height": 1 })",
    R"("MeshCollider": { "mesh": "common/meshes/Cube" })",
    R"("MeshCollider": { "convex": true }, "MeshRenderer": { "mesh": "common/meshes/Cube" })",
};

TEST_F(Queries, EveryCastHitsEveryShapeFromOutsideOnly)
{
    for (const char* shape : kShapes) {
        SCOPED_TRACE(shape);
        // The turn brings the shape's z axis onto x and the scale doubles its reach to 1, so the
        // near face is at x = 4. The negative scale mirrors the shape, which would turn its
        // triangles inside out if it were not allowed for.
        Add("Target", {5, 0, 0}, shape, R"("rotation": [0, 90, 0], "scale": [2, -2, 2],)");
        const Ray ray{{}, kRight};
        // The distance is how far the caster moves, not where it touches: the capsule reaches 1 +
        // 0.25 ahead of its start, which leaves 4 - 1.25 = 2.75.
        const std::pair<std::optional<RayHit>, float> casts[] = {
            {Physics::Raycast(ray), 4},
            {Physics::Linecast({}, {4.1f, 0, 0}), 4},
            {Physics::SphereCast(ray, 0.5f), 3.5f},
            {Physics::CapsuleCast({}, kRight, 0.25f, kRight), 2.75f},
        };
        for (const auto& [hit, distance] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, distance, 0.003f);
            EXPECT_THAT(hit->point, Near(Vec3(4, 0, 0), 0.01f));
            EXPECT_THAT(hit->normal, Near(-kRight, 0.01f));
        }
        EXPECT_FALSE(Physics::Raycast(ray, 3.9f));
        // Passes beside the shape with a gap of 1.6 - 0.5 - 1 = 0.1. The casts below start inside
        // the shape or across its surface, which counts as no hit.
        EXPECT_FALSE(Physics::SphereCast({{0, 0, 1.6f}, kRight}, 0.5f));
        EXPECT_FALSE(Physics::Raycast({{5, 0, 0}, kRight}));
        EXPECT_FALSE(Physics::SphereCast({{4, 0, 0}, kRight}, 0.2f));
        EXPECT_FALSE(Physics::SphereCast({{5, 0, 0}, kRight}, 0.2f));

        EXPECT_TRUE(Physics::IsOccupied(ColliderForm::Sphere({3.6f, 0, 0}, 0.5f)));
        EXPECT_FALSE(Physics::IsOccupied(ColliderForm::Sphere({3.4f, 0, 0}, 0.5f)));
        EXPECT_THAT(Find<Collider>().ClosestPoint({}), Near(Vec3(4, 0, 0), 0.003f));
        EXPECT_NEAR(Find<Collider>().bounds().min.x, 4, 0.001f);
        Quit();
    }
}

TEST_F(Queries, AReflectedRayDoesNotHitItsMirrorAgain)
{
    for (const char* shape : kShapes) {
        Add("Mirror", {3, 1, 7}, shape, R"("rotation": [20, 35, 0],)");
        for (int i = 0; i < 50; ++i) {
            // Rounding differs from one direction to the next and may put a hit point a hair
            // beneath the surface. The bounced ray must leave it all the same.
            const Vec3 direction = Normalised({3 + float(i) / 500, 1, 7});
            const RayHit hit = Physics::Raycast({{}, direction}).value();
            EXPECT_FALSE(Physics::Raycast({hit.point, Reflect(direction, hit.normal)})) << shape;
        }
        Quit();
    }
}

TEST_F(Queries, FiltersAndMovesWithinTheFrame)
{
    Add("Far", {0, 0, 8}, kShapes[0]);
    Add("Trigger", {0, 0, 4}, R"("SphereCollider": { "trigger": true })");
    Add("Hidden", {0, 0, 2}, kShapes[0], R"("layer": "Ignore Raycast",)");
    Transform& near = AddCrate({0, 0, 6}, "", "Near").transform();

    std::vector<RayHit> hits;
    const auto names = [&](const QueryFilter& filter) {
        Physics::RaycastAll({}, kInfinity, filter, hits);
        std::string all;
        for (const RayHit& hit : hits)
            all += hit.collider->name() + ' ';
        return all;
    };
    EXPECT_EQ(names({}), "Trigger Near Far ");
    EXPECT_EQ(names({LayerMask::All(), Triggers::Ignore}), "Hidden Near Far ");
    EXPECT_EQ(names({.except = &near}), "Trigger Far ");

    // No step follows, so the query itself has to notice the move and the disabled collider. Near
    // is now at 20, beyond Far at 8.
    near.setPosition({0, 0, 20});
    Find<Collider>("Trigger").setEnabled(false);
    EXPECT_EQ(names({}), "Far Near ");

    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 0, 5}, 3, {LayerMask::All()}, found);
    EXPECT_THAT(found, ElementsAre(&Find<Collider>("Far"), &Find<Collider>("Hidden")));

    // Both vectors already have room for what these calls return, so filling them again needs no
    // memory.
    const auto ask = [&] {
        Physics::SphereCast({}, 0.1f);
        Physics::RaycastAll({}, kInfinity, {}, hits);
        Physics::OverlapSphere({0, 0, 5}, 3, {}, found);
    };
    EXPECT_EQ(CountAllocations(ask), 0);
}

TEST_F(Queries, ADormantColliderGivesItsTrianglesFacingOut)
{
    engine();
    for (int count = 0; const char* shape : kShapes) {
        const std::string path = fmt::format("test/Dormant{}", ++count);
        Write(path, fmt::format(R"({{ "type": "Scene", "objects": [
            {{ "position": [1, 2, 3], "scale": [-2, 2, 2], "components": {{ {} }} }} ] }})",
                                shape));
        const auto scene = Scenes::Read(path);
        const Collider& collider = *scene->holder().GetComponentInChildren<Collider>();

        Bounds bounds;
        Vec3 area;
        collider.ForEachTriangle([&](Vec3 a, Vec3 b, Vec3 c) {
            // The shapes are convex around (1, 2, 3), so a triangle that faces out has a positive
            // product with the way from there to its corner. The mirroring scale would make it
            // negative if the corners kept their order.
            EXPECT_GT(Dot(Cross(b - a, c - a), a - Vec3(1, 2, 3)), 0) << shape;
            area += Cross(b - a, c - a);
            bounds.Encapsulate({glm::min(a, b), glm::max(a, b)});
        });
        // Over a closed surface these cross products cancel out; a missing triangle would leave
        // its own behind.
        EXPECT_THAT(area, Near(Vec3(), 0.001f)) << shape << " has a hole";
        EXPECT_THAT(bounds.max, Near(collider.bounds().max, 0.01f)) << shape;
    }
}

}
}
