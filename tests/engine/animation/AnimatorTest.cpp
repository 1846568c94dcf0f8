/*
 * Loads small scenes with an Animator or a ParentConstraint, sets parameters, steps the engine and
 * reads where the objects end up. Nearly every expectation is a position or a rotation, because
 * states, fades and blends show themselves only through the transforms they drive. A change to a
 * parameter takes effect in a later step, so each test sets, steps and then looks. The numbers of
 * steps take 36 frames as half a second.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

class Animating : public EngineTest {
protected:
    // Idle has no clip, so the hand rests at 0 in it. Reach moves x between 2 and 6 by Grip,
    // Waving moves only y, and Wave can interrupt any state. The step before returning lets the
    // animator enter Idle, so the reference is to one that is already running.
    Animator& LoadHand()
    {
        Load(R"({ "name": "Hand", "components": { "Animator": { "controller": {
          "parameters": { "Grip": 0, "Near": false, "Wave": "trigger" },
          "states": [
            { "name": "Idle", "transitions": [{ "to": "Reach", "when": ["Near", "Grip < 0.9"], "fade": 1 }] },
            { "name": "Reach", "blendBy": "Grip", "transitions": [{ "to": "Idle", "when": ["!Near"], "fade": 1 }],
              "blend": [{ "at": 0, "clip": { "curves": { "position.x": 2 } } },
                        { "at": 1, "clip": { "curves": { "position.x": 6 } } }] },
            { "name": "Waving", "speed": 2, "clip": { "curves": { "position.y": [[0, 0], [2, 2]] } },
              "transitions": [{ "to": "Idle", "fade": 0 }] } ],
          "transitions": [{ "to": "Waving", "when": ["Wave"], "fade": 0 }] } } } })");
        Step();
        return Find<Animator>();
    }

    Vec3 hand() { return Find("Hand").transform().position(); }
};

TEST_F(Animating, FadesBetweenStatesAndBlendsWithinOne)
{
    Animator& animator = LoadHand();
    animator.SetBool("Near", true);
    // All conditions of a transition must hold. Near is true, but a Grip of 1 is not below 0.9, so
    // the hand stays in Idle.
    animator.SetFloat(NameHash("Grip"), 1);
    Step();
    EXPECT_EQ(animator.stateName(), "Idle");

    animator.SetFloat("Grip", 0.5f);
    // Grip 0.5 blends 2 and 6 to 4, and halfway through the fade from Idle's 0 that makes 2. Once
    // the fade is over the full 4 is left.
    Step(36);
    EXPECT_NEAR(hand().x, 2, 0.01f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(hand().x, 4);

    // Beyond the last entry of the blend its value is held, not extrapolated.
    animator.SetFloat("Grip", 7);
    Step();
    EXPECT_FLOAT_EQ(hand().x, 6);
}

TEST_F(Animating, AFadeThatIsInterruptedDoesNotJump)
{
    Animator& animator = LoadHand();
    for (int frame = 0; frame < 200; ++frame) {
        const float before = hand().x;
        // Near is true for four frames and false for three, so every fade is turned back long
        // before its second is up. With Grip at 0 a fade covers 2 units in 72 frames, about 0.03 a
        // frame, while starting afresh from a state's own pose would exceed 0.1.
        animator.SetBool("Near", frame % 7 < 4);
        Step();
        ASSERT_NEAR(hand().x, before, 0.1f);
    }
    EXPECT_EQ(CountAllocations([&] { Step(10); }), 0);
    animator.SetBool("Near", false);
    StepSeconds(1.1f);
    EXPECT_EQ(hand().x, 0);
}

TEST_F(Animating, ATriggerIsUsedUp)
{
    Animator& animator = LoadHand();
    animator.SetTrigger("Wave");
    // At speed 2, half a second plays one second of the clip, which puts y at 1.
    Step(37);
    EXPECT_NEAR(hand().y, 1, 0.01f);
    EXPECT_FALSE(animator.GetBool("Wave"));
    // The way back to Idle has no condition, so it is taken when the clip has ended: 2 seconds at
    // double speed, 1 second in all.
    StepSeconds(0.6f);
    EXPECT_EQ(animator.stateName(), "Idle");
    EXPECT_EQ(hand().y, 0);

    animator.SetTrigger("Salute");
    EXPECT_TRUE(WasLogged("no parameter \"Salute\""));
}

TEST_F(Animating, ABadControllerIsRefused)
{
    // Grip is a number, so it cannot stand alone as a condition, and what it is compared with must
    // be a number too.
    const std::pair<std::string, std::string> cases[] = {
        {R"("to": "Gone")", "no state \"Gone\""},
        {R"("to": "A", "when": ["Grip"])", "no bool or trigger \"Grip\""},
        {R"("to": "A", "when": ["Grip > much"])", "comparison with a number"},
    };
    for (const auto& [transition, problem] : cases)
        EXPECT_THAT(LoadError(R"({ "components": { "Animator": { "controller": {
                      "parameters": { "Grip": 0 }, "states": [{ "name": "A" }], "transitions": [{)" +
                              transition + "}] } } } }"),
                    HasSubstr(problem));
}

TEST_F(Animating, LooksWithHeadAndEyesAndComesBack)
{
    Load(
        R"({ "name": "Diver", "components": { "Animator": { "lookAt": { "head": "Diver/Head", "eyes": ["Diver/Head/Eye"] } } },
              "children": [{ "name": "Head", "children": [{ "name": "Eye" }] }] })");
    LookAtGoal wanted{.position = {5, 0, 5}, .weight = 1, .head = 0.5f, .eyes = 1, .clamp = 1};
    // The goal is captured by reference, so later changes to wanted reach the animator at its next
    // step without adding the callback again.
    Find<Animator>().lookAtPass.Add([&](LookAtGoal& goal) { goal = wanted; });
    const Transform& head = Find("Head").transform();
    const Transform& eye = Find("Eye").transform();

    Step(20);
    // The target is 45 degrees to the right. The head takes half of that, and the eye turns the
    // rest of the way on top of the head.
    EXPECT_THAT(head.rotation(), Near(Euler(0, 22.5f, 0), 0.1f));
    EXPECT_THAT(eye.rotation(), Near(Euler(0, 45, 0), 0.1f));
    // Now the target is almost behind, at about 169 degrees; the eye stops at 90.
    wanted.position = {1, 0, -5};
    Step();
    EXPECT_THAT(eye.rotation(), Near(Euler(0, 90, 0), 0.1f));
    wanted.weight = 0;
    Step();
    EXPECT_THAT(eye.rotation(), Near(Quat(), 0.1f));
}

TEST_F(Animating, AConstraintCarriesItsObjectWhileASourceHasWeight)
{
    Load(R"({ "name": "Crane" }, { "name": "Gull", "position": [0, 0, 1] },
            { "name": "Hook", "position": [0, 0, 2],
              "components": { "ParentConstraint": { "sources": [{ "transform": "Crane" }] } } })");
    Transform& crane = Find("Crane").transform();
    Find("Gull").AddComponent<ParentConstraint>().AddSource(crane, 0);
    crane.setPose({kUp, Euler(0, 90, 0)});
    Step();
    // The hook was 2 in front of the crane. With the crane raised by 1 and turned to the right, it
    // is 2 to the right and 1 up. The gull's source has no weight, so it stays put.
    EXPECT_THAT(Find("Hook").transform().position(), Near(Vec3(2, 1, 0)));
    EXPECT_THAT(Find("Gull").transform().position(), Near(kForward));

    crane.object().Destroy();
    Step(2);
    // With its only source gone the hook keeps the last pose it was given and does not spring
    // back.
    EXPECT_THAT(Find("Hook").transform().forward(), Near(kRight));
}

}
}
