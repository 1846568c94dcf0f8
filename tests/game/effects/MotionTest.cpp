/*
 * Runs small scenes in game time and checks four moving effects: an object that breaks on impact,
 * one that switches itself off, an attractor and a swarmer. Each test gives its scene as JSON,
 * steps the clock and reads the objects back by name. Templates have to be written before the
 * scene that names them is started. Find throws for a missing object while FindObject returns
 * null, so a test picks whichever suits the answer it expects.
 */
#include "engine/data/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class Motion : public ToolkitTest {};

TEST_F(Motion, AStruckObjectBreaksOnceIntoPiecesThatFlyOnAndVanish)
{
    // The pieces are given neither a RigidBody nor a collider, so those found on them later must
    // come from the break. Both material slots start as Stone, which shows afterwards which slot
    // was replaced.
    Write("test/Pieces", R"({ "type": "Template", "children": [
        { "name": "Piece", "position": [0, 0, 0.1], "scale": 0.1,
          "components": { "MeshRenderer": { "mesh": "common/meshes/Cube", "materials": ["common/materials/Stone", "common/materials/Stone"] } } },
        { "name": "Piece", "position": [0, 0, -0.1], "scale": 0.1,
          "components": { "MeshRenderer": { "mesh": "common/meshes/Cube", "materials": ["common/materials/Stone", "common/materials/Stone"] } } }] })");
    Write("test/Pot", R"({ "type": "Template", "scale": 0.3, "components": {
        "MeshRenderer": { "mesh": "common/meshes/Cube", "materials": [{ "type": "Material", "shader": "Qel/Standard", "values": { "_Color": "#ff0000" } }] },
        "BoxCollider": {}, "RigidBody": { "gravity": false }, "Fracture": { "parts": "test/Pieces" } } })");
    // Each is thrown at a wall of its own, from 2 cm away.
    Start(R"({ "name": "Slow", "template": "test/Pot", "position": [-3, 1, 4] },
             { "name": "Fast", "template": "test/Pot", "position": [3, 1, 4] },
             { "name": "Wall", "template": "test/Block", "position": [0, 1, 4.67], "scale": [10, 3, 1] })");
    // The two speeds straddle the breaking point: 1.9 must leave the object whole and 2.1 must
    // break it.
    Find<RigidBody>("Slow").setVelocity({0, 0, 1.9f});
    Find<RigidBody>("Fast").setVelocity({0, 0, 2.1f});
    // At 2.1 m/s the 2 cm gap is crossed in about 0.01 s, so 0.1 s is ample. Stopping as soon as
    // the copy exists lets the velocities be read while they are still those of the impact.
    ASSERT_TRUE(StepUntil([] { return FindObject("Pieces(Clone)") != nullptr; }, 0.1f));
    for (const Object& piece : Find("Pieces(Clone)").children())
        EXPECT_THAT(piece.GetComponent<RigidBody>()->velocity(), Near(Vec3(0, 0, 2.1f), 0.05f)) << "as it struck";
    StepSeconds(0.1f);
    EXPECT_NO_THROW(Find("Slow"));
    EXPECT_THROW(Find("Fast"), std::logic_error);

    Object& copy = Find("Pieces(Clone)");
    // The copy stands where the pot broke, about 2 cm on from z 4, and takes over its scale of
    // 0.3.
    EXPECT_THAT(copy.transform().position(), Near(Vec3(3, 1, 4.02f), 0.05f));
    EXPECT_EQ(copy.transform().localScale(), Vec3(0.3f));
    // A Ref turns false once its object is destroyed, so the pieces can still be asked about after
    // they have gone.
    std::vector<Ref<Object>> pieces;
    for (Object& piece : copy.children()) {
        pieces.emplace_back(&piece);
        ASSERT_NE(piece.GetComponent<RigidBody>(), nullptr);
        EXPECT_NE(piece.GetComponent<Collider>(), nullptr);
        EXPECT_EQ(piece.GetComponent<Renderer>()->material(1)->colour(), kRed) << "its look on the outside";
        EXPECT_NE(piece.GetComponent<Renderer>()->material(0)->colour(), kRed);
    }
    // The checks below index both pieces, so a wrong count has to stop the test here.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(FindObject("Pieces(Clone)"), &copy) << "only one copy";

    // With the 0.1 s already stepped this is 4.9 s after the break, and both pieces must remain.
    // The next wait brings it to about 30.2 s, when both pieces and their parent must be gone.
    StepSeconds(4.8f);
    EXPECT_TRUE(pieces[0] && pieces[1]);
    StepSeconds(25.3f);
    EXPECT_FALSE(pieces[0] || pieces[1]);
    EXPECT_EQ(FindObject("Pieces(Clone)"), nullptr);
}

TEST_F(Motion, ASpentEffectSwitchesItselfOffAWhileAfterItsLastParticle)
{
    Start(R"({ "name": "Spray", "components": { "ParticleSystem": { "loop": false, "duration": 1, "rate": 0,
               "bursts": [{ "time": 0, "count": 10 }], "lifetime": 1 }, "DisableObjectWhenNoParticles": {} } },
             { "name": "Sparks", "components": { "DisableObjectWhenNoParticles": { "_includeChildren": true, "_disableTime": 1 } },
               "children": [{ "name": "Steady", "components": { "ParticleSystem": { "rate": 20 } } }] })");
    const Object& spray = Find("Spray");
    ASSERT_TRUE(StepUntil([&] { return Find<ParticleSystem>("Spray").particleCount() == 0; }, 2));
    // The delay is not set for Spray, so the default applies. It must lie between 4.9 and 5.1 s
    // after the last particle.
    StepSeconds(4.9f);
    EXPECT_TRUE(spray.isActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(spray.isActiveSelf());
    EXPECT_TRUE(Find("Sparks").isActiveSelf()) << "its child still has particles";
}

TEST_F(Motion, AnAttractorPullsTheTestSystemsParticlesToItself)
{
    Start(R"({ "name": "Particle System Test", "position": [0, 1, 3],
               "components": { "ParticleSystem": { "rate": 0, "speed": 0, "lifetime": 10, "bursts": [{ "time": 0, "count": 20 }],
                                                   "shape": { "kind": "Sphere", "radius": 2 } } } },
             { "name": "Magnet", "position": [1, 1, 3], "components": { "ParticleAttractor": { "attraction": 10 } } })");
    const auto& system = Find<ParticleSystem>("Particle System Test");
    // Without a particle the loop below would pass having checked nothing. The lifetime of 10 s
    // keeps the burst alive through the 1 s step.
    ASSERT_GT(system.particleCount(), 0);
    StepSeconds(1);
    for (const Particle& particle : system.particles())
        EXPECT_THAT(particle.position, Near(Vec3(1, 0, 0), 0.001f)) << "the target is in the system's space";
}

TEST_F(Motion, ASwarmerDriftsNearWhereItStartedAndFacesThePlayer)
{
    Start(
        R"({ "name": "Moth", "position": [0, 2, 4], "components": { "swarmer": { "heightScale": 0.5, "widthScale": 2 } } })");
    const Transform& moth = Find("Moth").transform();
    // Starting from the infinities makes the first sample set both bounds.
    Vec3 least(kInfinity), most(-kInfinity);
    for (int sample = 0; sample < 100; ++sample) {
        StepSeconds(0.1f);
        least = glm::min(least, moth.position());
        most = glm::max(most, moth.position());
        const Vec3 toHead = Normalised(PlayerRig::headset()->position() - moth.position());
        // A dot product of 0.999 allows about 2.6 degrees between the two directions.
        ASSERT_GT(Dot(moth.forward(), toHead), 0.999f);
    }
    // The drift goes one way from the start: x from 0 up to the widthScale of 2, y from 2 up to 2
    // plus the heightScale of 0.5. The depth does not change at all.
    EXPECT_GE(least.x, 0);
    EXPECT_LE(most.x, 2);
    EXPECT_GE(least.y, 2);
    EXPECT_LE(most.y, 2.5f);
    EXPECT_GT(most.x - least.x, 0.1f) << "it moves";
    EXPECT_EQ(least.z, 4);
    EXPECT_EQ(most.z, 4);
}

}
}
