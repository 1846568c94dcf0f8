/*
 * Pushes a hanging cloth with a moving collider and lets it settle again, once with a sphere and
 * once with a capsule. What the cloth does is read from the bounds of the renderer's mesh, which
 * it reshapes as it moves.
 */
#include "engine/physics/Cloth.h"

#include "PhysicsTest.h"
#include "engine/render/MeshRenderer.h"
#include "support/Allocations.h"

namespace qel {
namespace {

using Curtains = PhysicsTest;

TEST_F(Curtains, ArePushedAsideAndFallBackToRest)
{
    for (const char* shape :
         {R"("SphereCollider": { "radius": 0.25 })", R"("CapsuleCollider": { "radius": 0.25, "height": 0.8 })"}) {
        SCOPED_TRACE(shape);
        Add("Curtain", {0, 2, 0}, R"("Cloth": {}, "MeshRenderer": {})");
        Object& pusher = Add("Pusher", {0, 1, -0.5f}, shape);
        auto& cloth = Find<Cloth>();
        const Mesh& mesh = *Find<MeshRenderer>().mesh;
        // The pusher has one of the two colliders, so in each round one of these lookups finds
        // nothing and the cloth has to cope with that entry.
        cloth.spheres = {{.second = pusher.GetComponent<SphereCollider>()}};
        cloth.capsules = {pusher.GetComponent<CapsuleCollider>()};
        ASSERT_TRUE(StepUntil([&] { return cloth.isSleeping(); }));
        EXPECT_THAT(mesh.bounds().min, Near(Vec3(-0.5f, -2, 0), 0.05f));

        const auto push = [&] {
            for (int frame = 0; frame < 60; ++frame) {
                pusher.transform().Translate(kForward * 0.01f);
                Step();
            }
        };
        EXPECT_EQ(CountAllocations(push), 0);
        // 60 moves of 0.01 m take the pusher from -0.5 to 0.1, and its radius of 0.25 brings its
        // front to 0.35.
        EXPECT_GT(mesh.bounds().max.z, 0.35f);
        EXPECT_NEAR(mesh.bounds().max.y, 0, 0.001f);

        pusher.Destroy();
        ASSERT_TRUE(StepUntil([&] { return cloth.isSleeping(); }, 20));
        EXPECT_LT(mesh.bounds().max.z, 0.03f);
        const uint32_t revision = mesh.revision();
        Step(5);
        // A sleeping cloth must leave its mesh alone, so the revision stays the same.
        EXPECT_EQ(mesh.revision(), revision);
        Quit();
    }
}

}
}
