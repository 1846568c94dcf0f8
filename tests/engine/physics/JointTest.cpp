/*
 * Runs hinges, sliders and fixed joints in simulated time, at 72 steps a second, and compares
 * where their bodies end up with figures worked out by hand. Objects come from the PhysicsTest
 * helpers. Where a test changes a joint between stretches of steps, its later expectations build
 * on the state left by the earlier ones.
 */
#include "engine/physics/Joint.h"
#include "PhysicsTest.h"

namespace qel {
namespace {

class Joints : public PhysicsTest {
protected:
    /// A small weight one metre along z from its hinge. It falls towards positive angles.
    HingeJoint& AddLever(std::string_view hinge, bool gravity = true)
    {
        Add("Lever", {},
            fmt::format(R"("SphereCollider": {{ "centre": [0, 0, 1], "radius": 0.03 }},
            "HingeJoint": {{ {} }}, "RigidBody": {{ "gravity": {} }})",
                        hinge, gravity));
        return Find<HingeJoint>();
    }
};

TEST_F(Joints, ALeverFallsToItsLimitWithoutSagging)
{
    HingeJoint& hinge = AddLever(R"("limits": { "min": -20, "max": 40 })");
    StepSeconds(2);
    EXPECT_NEAR(hinge.angle(), 40, 0.2f);
    EXPECT_THAT(hinge.transform().rotation(), Near(Euler(40, 0, 0), 0.2f));
    EXPECT_THAT(hinge.transform().position(), Near(Vec3(), 0.001f));

    // The limits must go on counting from the pose the hinge began in. Were zero taken afresh at
    // 40 degrees, the lower limit would stop the lever at 20 instead of -20.
    hinge.object().SetActive(false);
    hinge.object().SetActive(true);
    hinge.setMotor({-90, 100});
    StepSeconds(2);
    EXPECT_THAT(hinge.transform().rotation(), Near(Euler(-20, 0, 0), 0.2f));
}

TEST_F(Joints, AHingeCountsWholeTurns)
{
    HingeJoint& hinge = AddLever(R"("motor": { "speed": 180, "maxForce": 1000 }, "limits": { "max": 500 })", false);
    // Two seconds at 180 degrees a second make 360, which an angle wrapped to one turn would
    // report as 0.
    StepSeconds(2);
    EXPECT_NEAR(hinge.angle(), 360, 5);
    StepSeconds(2);
    EXPECT_NEAR(hinge.angle(), 500, 0.2f);
}

TEST_F(Joints, ASpringGivesByItsLoadAndFrictionHolds)
{
    Add("Button", {}, R"("BoxCollider": {}, "SliderJoint": { "axis": [0, 1, 0],
        "spring": { "stiffness": 98.1, "damping": 15, "target": 0.5 } })");
    auto& slider = Find<SliderJoint>();
    Find<RigidBody>().AddForceAt({5, 0, 5}, {1, 1, 0}, ForceMode::Impulse);
    StepSeconds(3);
    // A mass of 1 weighs 9.81, so the spring gives 9.81 / 98.1 = 0.1 below its target of 0.5.
    EXPECT_NEAR(slider.position(), 0.4f, 0.005f);
    EXPECT_THAT(PositionOf("Button"), Near(Vec3(0, 0.4f, 0), 0.005f));
    EXPECT_THAT(slider.transform().rotation(), Near(Quat(), 0.1f));

    slider.setSpring({});
    // At speed 0 a motor acts as friction, and its 12 outweighs the load of 9.81.
    slider.setMotor({0, 12});
    const float held = slider.position();
    StepSeconds(1);
    EXPECT_NEAR(slider.position(), held, 0.001f);

    slider.setMotor({0.01f, 50});
    StepSeconds(2);
    EXPECT_NEAR(slider.position(), held + 0.02f, 0.001f);

    slider.setMotor({});
    slider.setSpring({.stiffness = 1e7f, .target = -1});
    StepSeconds(1);
    EXPECT_NEAR(slider.position(), -1, 0.001f);
}

TEST_F(Joints, AFixedJointFollowsItsBodyUntilThatIsGone)
{
    RigidBody& hand = AddCrate({}, R"("kinematic": true)", "Hand");
    RigidBody& crate = AddCrate({0.5f, 0, 0});
    crate.object().AddComponent<FixedJoint>().setConnectedBody(&hand);
    StepSeconds(1);
    for (int frame = 1; frame <= 72; ++frame) {
        hand.transform().setPose({kUp * (float(frame) / 72), Euler(0, float(frame) * 1.25f, 0)});
        Step();
    }
    Step(20);
    // The quarter turn swings the offset of 0.5 along x round to -0.5 along z.
    EXPECT_THAT(PositionOf("Crate"), Near(Vec3(0, 1, -0.5f), 0.002f));
    // The two cubes overlap, so this holds only if joined bodies do not collide.
    EXPECT_THAT(HeardBy("Crate"), IsEmpty());

    StepSeconds(1);
    hand.object().Destroy();
    StepSeconds(1);
    EXPECT_LT(PositionOf("Crate").y, -2);
}

}
}
