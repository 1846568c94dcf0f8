/*
 * Lets bodies fall, rest, slide, carry, be thrown and take bad input, and compares the outcome
 * with plain mechanics. Components are written as JSON text, run at 72 steps a second, then read
 * back through transforms and the Listener's notes, which HeardBy empties as it reads them. State
 * flows from one block of a test to the next, so their order matters. Where a loop builds several
 * worlds, Quit ends each, and references into a world must not be used after that.
 */
#include "PhysicsTest.h"
#include "engine/system/Random.h"
#include "support/Allocations.h"

namespace qel {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, EveryShapeComesToRestOnEveryFloor)
{
    const char* floors[] = {R"("BoxCollider": {})", R"("MeshCollider": { "mesh": "common/meshes/Cube" })"};
    const char* shapes[] = {R"("BoxCollider": {})", R"("SphereCollider": {})",
                            R"("CapsuleCollider": { "direction": "X" })",
                            R"("MeshCollider": { "mesh": "common/meshes/Cube" })"};
    for (const char* floor : floors) {
        for (const std::string shape : shapes) {
            for (const float size : {1.f, 0.04f}) {
                SCOPED_TRACE(fmt::format("{} of {} m on {}", shape, size, floor));
                Add("Floor", {0, -0.5f, 0}, floor, R"("scale": [40, 1, 40],)");
                // The angular drag brakes the round shapes, which could otherwise roll on and stay
                // awake.
                Add("Prop", {3, 2, 1}, shape + R"(, "RigidBody": { "angularDrag": 2 })",
                    fmt::format(R"("scale": [{0}, {0}, {0}],)", size));
                EXPECT_TRUE(StepUntil([&] { return Find<RigidBody>().isSleeping(); }));
                EXPECT_NEAR(PositionOf("Prop").y, size / 2, 0.004f);
                Quit();
            }
        }
    }
}

TEST_F(Bodies, AStackSleepsAndFallsWhenItsFloorGoes)
{
    AddFloor();
    for (int i = 0; i < 4; ++i)
        AddCrate({0, 0.5f + float(i), 0}, "", fmt::format("Crate{}", i));
    ASSERT_TRUE(StepUntil([&] { return Find<RigidBody>("Crate3").isSleeping(); }));
    EXPECT_THAT(PositionOf("Crate3"), Near(Vec3(0, 3.5f, 0), 0.02f));

    // Sleeping bodies hang where they are unless the loss of their support wakes them. One second
    // of free fall is 4.9 m, which takes the top crate from 3.5 to about -1.4.
    Find("Floor").Destroy();
    StepSeconds(1);
    EXPECT_LT(PositionOf("Crate3").y, 0);
}

TEST_F(Bodies, ForceModesDragAndFrozenAxes)
{
    RigidBody& body = AddCrate({}, R"("mass": 2, "gravity": false, "angularDrag": 0)");
    // With a mass of 2 and steps of 1/72 s, 72 gives 72 / 2 / 72 = 0.5 as a force, 72 / 72 = 1 as
    // an acceleration, 72 / 2 = 36 as an impulse and 72 as a velocity change.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 1},
                                                 {ForceMode::Impulse, 36},
                                                 {ForceMode::VelocityChange, 72}};
    for (const auto& [mode, speed] : cases) {
        body.setVelocity({});
        body.AddForce(kRight * 72.f, mode);
        // The second step shows that a force lasts for one step; were it kept, the first case
        // would reach 1.
        Step(2);
        EXPECT_THAT(body.velocity(), Near(kRight * speed, 0.001f));
    }

    // This resets the pose but not the velocity: the 72 left by the last case is what the drag
    // wears down to 72 / e.
    body.transform().setPose({});
    body.AddTorque(kUp * 90.f, ForceMode::VelocityChange);
    body.setDrag(1);
    StepSeconds(1);
    EXPECT_THAT(body.transform().rotation(), Near(Euler(0, 90, 0), 1.5f));
    EXPECT_NEAR(body.velocity().x, 72 / std::exp(1.f), 0.6f);

    const Pose before = body.transform().pose();
    body.setFrozenPosition({.x = true, .y = true});
    body.setFrozenRotation(Axes::All());
    body.setUsesGravity(true);
    // Gravity and an off-centre push try the frozen axes and the frozen rotation. Along z, 1 / 2
    // m/s for 10 / 72 s makes just under 0.07 m.
    body.AddForceAt({1, 1, 1}, before * kRight, ForceMode::Impulse);
    Step(10);
    EXPECT_GT(body.transform().position().z, before.position.z + 0.05f);
    EXPECT_THAT(body.transform().position() * Vec3(1, 1, 0), Near(before.position * Vec3(1, 1, 0), 0.001f));
    EXPECT_THAT(body.transform().rotation(), Near(before.rotation, 0.1f));
}

TEST_F(Bodies, FrictionAndBounceBelongToTheCollider)
{
    AddFloor();
    AddCrate({0, 0.5f, 0}, "", "Rough").setVelocity(kRight * 3.f);
    AddCrate({0, 0.5f, 3}, "", "Slick").setVelocity(kRight * 3.f);
    Find<Collider>("Slick").setFriction(0);
    Add("Ball", {0, 2.5f, 6}, R"("SphereCollider": { "bounce": 0.8 }, "RigidBody": {})");
    // The time suits the ball: 0.64 s to fall 2 m and 0.51 s to climb again put it at the top of
    // its bounce, where it is slowest and timing matters least.
    StepSeconds(1.15f);
    // Friction stops the crate after speed squared / (2 x friction x g) = 9 / 11.77 = 0.76 m, in
    // about half a second.
    EXPECT_NEAR(PositionOf("Rough").x, 9 / (2 * 0.6f * 9.81f), 0.06f);
    EXPECT_NEAR(PositionOf("Slick").x, 3.45f, 0.06f);
    // Keeping 0.8 of the speed regains 0.8 x 0.8 = 0.64 of the 2 m fallen.
    EXPECT_NEAR(PositionOf("Ball").y, 0.5f + 2 * 0.64f, 0.1f);
}

TEST_F(Bodies, ChildCollidersMakeOneBody)
{
    AddFloor();
    Add("Table", {0, 2, 0}, R"("RigidBody": {})", R"("children": [
        { "name": "Left", "position": [-1, -1, 0], "components": { "BoxCollider": {}, "Listener": {} } },
        { "name": "Right", "position": [2, -1, 0], "components": { "BoxCollider": {} } } ],)");
    StepSeconds(2);
    EXPECT_THAT(PositionOf("Table"), Near(Vec3(0, 1.5f, 0), 0.02f));
    // In world space: the cubes average to x = 0.5 and to 1 below the table's origin, which rests
    // at 1.5.
    EXPECT_THAT(Find<RigidBody>().centreOfMass(), Near(Vec3(0.5f, 0.5f, 0), 0.02f));
    EXPECT_THAT(HeardBy("Left"), ElementsAre("+Floor"));
    // The object with the body hears the contacts of both its children, while Left hears its own
    // alone.
    EXPECT_THAT(HeardBy("Table"), ElementsAre("+Floor", "+Floor"));
}

TEST_F(Bodies, AFastShotMissesNeitherAThinWallNorAThinTrigger)
{
    for (const char* wall :
         {R"("BoxCollider": { "size": [1, 1, 0.01] })", R"("MeshCollider": { "mesh": "common/meshes/Quad" })"}) {
        Add("Wall", {0, 0, 20}, wall);
        Add("Veil", {0, 0, 10}, R"("BoxCollider": { "size": [1, 1, 0.01], "trigger": true })");
        Add("Shot", {0.1f, 0.2f, 0}, R"("SphereCollider": { "radius": 0.02 }, "RigidBody": { "gravity": false })");
        for (int frame = 0; frame < 20; ++frame) {
            // 300 m/s is about 4.17 m a step. The shot jumps from 8.33 to 12.5, over the veil at
            // 10, and must still report entering and leaving it. Setting the speed in each frame
            // keeps it pressed against the wall.
            Find<RigidBody>().setVelocity(kForward * 300.f);
            Step();
        }
        EXPECT_NEAR(PositionOf("Shot").z, 19.98f, 0.01f);
        EXPECT_THAT(HeardBy("Shot"), ElementsAre("t+Veil", "t-Veil", "+Wall"));
        Quit();
    }
}

TEST_F(Bodies, AKinematicTrayCarriesItsLoadOnceWhetherOrNotItIsTheParent)
{
    Object& tray =
        Add("Tray", {0, -0.5f, 0}, R"("BoxCollider": { "size": [4, 1, 6] }, "RigidBody": { "kinematic": true })");
    AddCrate({0, 0.5f, -1}, "", "Loose");
    // Both its parent and friction carry this crate along; if both counted, it would end near 2.
    AddCrate({0, 0.5f, 1}, "", "Child").transform().SetParent(&tray.transform());
    StepSeconds(1);
    for (int frame = 0; frame < 144; ++frame) {
        tray.transform().Translate(kRight / 144.f);
        Step();
    }
    EXPECT_NEAR(PositionOf("Loose").x, 1, 0.05f);
    EXPECT_NEAR(PositionOf("Child").x, 1, 0.05f);
}

TEST_F(Bodies, ADynamicChildIsNotDraggedByADynamicParent)
{
    AddFloor();
    RigidBody& child = AddCrate({3, 0.5f, 0}, "", "Child");
    child.transform().SetParent(&AddCrate({0, 9, 0}).transform());
    StepSeconds(2);
    EXPECT_THAT(child.transform().position(), Near(Vec3(3, 0.5f, 0), 0.01f));
}

TEST_F(Bodies, AHeldBodyFollowsTheHandAndCanBeThrown)
{
    AddFloor();
    Transform& hand = Add("Hand", {0, 1, 0}, R"("RigidBody": { "kinematic": true })").transform();
    RigidBody& crate = AddCrate({0, 0.5f, 0});
    StepSeconds(1);
    crate.setKinematic(true);
    crate.transform().SetParent(&hand);
    hand.Translate({0, 3, 0});
    StepSeconds(1);
    EXPECT_THAT(PositionOf("Crate"), Near(Vec3(0, 3.5f, 0), 0.01f));
    EXPECT_THAT(HeardBy("Crate"), ElementsAre("+Floor", "-Floor"));

    crate.transform().SetParent(nullptr);
    crate.setKinematic(false);
    crate.setVelocity({4, 0, 0});
    // 36 steps are half a second: 4 x 0.5 = 2 m along, and 9.81 x 0.25 / 2 = 9.81 / 8 m down.
    Step(36);
    EXPECT_THAT(PositionOf("Crate"), Near(Vec3(2, 3.5f - 9.81f / 8, 0), 0.05f));
}

TEST_F(Bodies, AnUprightCapsuleMayBeReshapedInEveryStepWithoutAllocating)
{
    AddFloor();
    Add("Wall", {2, 1, 0}, R"("BoxCollider": { "size": [1, 4, 4] })");
    Object& player =
        Add("Player", {}, R"("CapsuleCollider": { "radius": 0.25 }, "RigidBody": { "frozenRotation": "xyz" })");
    auto& capsule = Find<CapsuleCollider>();
    const auto walk = [&](int from, int to) {
        for (int frame = from; frame < to; ++frame) {
            capsule.setHeight(1.6f + 0.2f * std::sin(float(frame) / 10));
            // A centre at half the height keeps the foot at the object's origin while the capsule
            // grows and shrinks. The drift along x drives it into the wall, which has to push the
            // object back.
            capsule.setCentre({float(frame) / 100, capsule.height() / 2, 0});
            Step();
        }
    };
    // The capsule meets the wall near frame 125, at 1.25 + 0.25 = 1.5, so both contacts exist
    // before allocations are counted.
    walk(0, 200);
    EXPECT_EQ(CountAllocations([&] { walk(200, 300); }), 0);
    EXPECT_NEAR(player.transform().position().y, 0, 0.005f);
    EXPECT_NEAR(capsule.bounds().max.x, 1.5f, 0.06f);
    EXPECT_THAT(player.transform().rotation(), Near(Quat()));
    EXPECT_THAT(HeardBy("Player"), ElementsAre("+Floor", "+Wall"));

    player.transform().setPosition({-8, 1, 5});
    StepSeconds(1);
    EXPECT_THAT(player.transform().position(), Near(Vec3(-8, 0, 5), 0.005f));
}

TEST_F(Bodies, InterpolationIsSmoothAndLeavesTheSimulationAlone)
{
    RigidBody& smooth = AddCrate({}, R"("interpolate": true, "gravity": false)", "Smooth");
    RigidBody& plain = AddCrate({0, 5, 0}, R"("gravity": false)", "Plain");
    smooth.setVelocity(kRight * 9.f);
    plain.setVelocity(kRight * 9.f);
    Step(2);
    for (int frame = 0; frame < 50; ++frame) {
        const float before = PositionOf("Smooth").x;
        // Frames of 1/90 s are shorter than steps of 1/72 s, so some frames take no step. Without
        // interpolation the crate would move by 0 or 0.125 m a frame, not by an even 9 / 90 = 0.1.
        engine().Step(1.f / 90);
        EXPECT_NEAR(PositionOf("Smooth").x - before, 0.1f, 0.001f);
    }
    smooth.setInterpolates(false);
    Step();
    // Compared exactly, since the smoothed pose must leave no trace in the simulation.
    EXPECT_EQ(PositionOf("Smooth").x, PositionOf("Plain").x);
}

TEST_F(Bodies, BadInputIsReportedAndSurvived)
{
    AddFloor();
    RigidBody& crate = AddCrate({0, 1, 0});
    Add("Nothing", {}, R"("SphereCollider": { "radius": 0 }, "MeshCollider": {}, "RigidBody": {})");
    crate.AddForce({NAN, 0, 0});
    crate.AddTorque({0, kInfinity, 0});
    crate.setVelocity(Vec3(NAN));
    crate.setMass(-1);
    crate.transform().setPosition(Vec3(NAN));
    EXPECT_FALSE(Physics::Raycast({Vec3(NAN)}));
    StepSeconds(1);
    // Two colliders without a usable shape, five bad calls on the crate and one bad ray make
    // eight.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(8));
    EXPECT_THAT(PositionOf("Crate"), Near(Vec3(0, 0.5f, 0), 0.01f));

    Find<SphereCollider>().setRadius(1);
    EXPECT_TRUE(Physics::IsOccupied(ColliderForm::Sphere(PositionOf("Nothing"), 0.1f)));
}

TEST_F(Bodies, TheSameSeedGivesTheSameWorld)
{
    const auto play = [&](uint64_t seed) {
        options.seed = seed;
        AddFloor();
        std::vector<RigidBody*> bodies;
        for (int i = 0; i < 100; ++i) {
            Object& prop = Object::Create("Prop");
            prop.transform().setPosition(Random::generator().InsideUnitSphere() * 3.f + kUp * 4.f);
            prop.AddComponent(i % 3 == 0   ? TypeOf<BoxCollider>()
                              : i % 3 == 1 ? TypeOf<SphereCollider>()
                                           : TypeOf<CapsuleCollider>());
            bodies.push_back(&prop.AddComponent<RigidBody>());
        }
        for (int frame = 0; frame < 1000; ++frame) {
            RigidBody& kicked = *bodies[Random::Range(0, 100)];
            kicked.AddForce(Random::generator().OnUnitSphere(), ForceMode::Impulse);
            Step();
        }
        std::vector<Pose> poses;
        poses.reserve(bodies.size());
        for (const RigidBody* body : bodies)
            poses.push_back(body->transform().pose());
        Quit();
        return poses;
    };
    const std::vector<Pose> first = play(1);
    // Playing another seed in between also shows that nothing carries over from one world to the
    // next.
    EXPECT_FALSE(play(2) == first);
    EXPECT_TRUE(play(1) == first);
}

}
}
