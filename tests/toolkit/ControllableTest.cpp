/*
 * Works rotators, sliders and pushers with a scripted hand and checks their values, the place of
 * their knob and the order of their limit events. The fixture builds one control with a knob and
 * notes its events in the journal. Tests shared by rotators and sliders run once for each kind,
 * with hand movements given as shares of the travel, so that one set of expectations fits both
 * degrees and metres.
 */
#include "support/ToolkitTest.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {
namespace {

constexpr Vec3 kMount(0, 1.2f, 0.7f);
// Where the knob rests when the control is at zero. Both points must match the positions in the
// scene text below.
constexpr Vec3 kKnob = kMount + kUp * 0.2f;

class Controllables : public ToolkitTest {
protected:
    /// A control with a knob 0.2 m above its origin. It works about or along x.
    void StartWith(const std::string& type, const std::string& fields)
    {
        // Doubled braces are literal ones for fmt; the single pairs take the type and its fields.
        Start(fmt::format(
            R"({{ "name": "Control", "position": [0, 1.2, 0.7], "components": {{ "{}": {{ "axis": "X", {} }} }},
            "children": [{{ "name": "Knob", "template": "test/Block", "position": [0, 0.2, 0], "scale": 0.08 }}] }})",
            type, fields));
        control = Find<DRELK_BaseControllable>();
        // Listening starts after the scene has settled, so events raised during loading stay out
        // of the journal.
        Watch(control->minLimitReached, "min");
        Watch(control->minLimitExited, "left min");
        Watch(control->maxLimitReached, "max");
        Watch(control->maxLimitExited, "left max");
    }

    Ref<DRELK_BaseControllable> control;
};

class EachHandled : public Controllables, public testing::WithParamInterface<std::string> {
protected:
    // Decided by the end of the name, so a new kind that does not end in "Rotator" is worked as a
    // slider.
    bool isRotator() const { return GetParam().ends_with("Rotator"); }
    float travel() const { return isRotator() ? 80 : 0.3f; }
    // The limits are appended straight after `fields`, which must therefore end with a comma
    // unless empty.
    void StartWith(const std::string& fields = "")
    {
        Controllables::StartWith(GetParam(), fmt::format(R"({} "limits": [0, {}])", fields, travel()));
    }

    /// Moves the hand by a share of the control's travel.
    void Work(float share)
    {
        // Starts from where the hand is now, not from the control's value, so shares add up even
        // while the control is stopped at a limit.
        if (isRotator())
            player.Turn(kMount, kRight, share * travel());
        else
            player.Reach(player.handPose().position + kRight * share * travel());
        player.Wait(0.2f);
    }
};
INSTANTIATE_TEST_SUITE_P(Kinds, EachHandled,
                         testing::Values("DRELK_ArtificialRotator", "ArtificialSlider", "DRELK_PhysicsRotator",
                                         "PhysicsSlider"),
                         [](const auto& info) { return info.param; });

TEST_P(EachHandled, FollowsTheHandAndStopsAtBothLimits)
{
    StartWith();
    player.Grab(kKnob);
    // The hand goes to 0.5, 1.4, 0.5 and -0.3 of the travel in turn, while the control is held to
    // 0.5, 1, 0.5 and 0. The knob must meet the hand again as soon as it is back within the
    // limits.
    Work(0.5f);
    EXPECT_NEAR(control->GetNormalizedValue(), 0.5f, 0.01f);
    EXPECT_THAT(PositionOf("Knob"), Near(player.handPose().position, 0.005f));

    Work(0.9f);
    EXPECT_NEAR(control->GetValue(), travel(), travel() / 100);
    Work(-0.9f);
    EXPECT_THAT(PositionOf("Knob"), Near(player.handPose().position, 0.005f));
    Work(-0.8f);
    EXPECT_THAT(PositionOf("Knob"), Near(kKnob, 0.005f));
    EXPECT_THAT(TakeJournal(), ElementsAre("left min", "max", "left max", "min"));

    // Setting the value from code raises the same events as moving it by hand.
    control->SetValue(travel());
    Step(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("left min", "max"));
}

TEST_P(EachHandled, SettlesOnAStepAndHoldsStillWhenLocked)
{
    StartWith(R"("stepValueRange": [0, 4], "stepSize": 1, "useStepAsValue": true, "snapToStep": true,)");
    player.Grab(kKnob);
    // 0.67 of a range of 0 to 4 is 2.68, which snaps to step 3, or 0.75 of the travel.
    Work(0.67f);
    player.LetGo();
    player.Wait(1);
    EXPECT_EQ(control->GetValue(), 3);
    EXPECT_NEAR(control->GetNormalizedValue(), 0.75f, 0.01f);

    control->setLocked(true);
    player.Grab(PositionOf("Knob"));
    Work(-0.5f);
    EXPECT_NEAR(control->GetNormalizedValue(), 0.75f, 0.01f);
}

TEST_P(EachHandled, ReturnsToRest)
{
    StartWith(R"("restingPosition": 0,)");
    Watch(control->restingPointReached, "rest");
    player.Grab(kKnob);
    Work(0.6f);
    player.LetGo();
    player.Wait(1);
    // Going back to rest at zero passes the lower limit, so "min" comes before "rest".
    EXPECT_THAT(TakeJournal(), ElementsAre("left min", "min", "rest"));
}

TEST_F(Controllables, AButtonGoesInUnderTheHandAndComesBackOut)
{
    for (const std::string type : {"ArtificialPusher", "PhysicsPusher"}) {
        SCOPED_TRACE(type);
        // Clears away the previous kind, so that there is only one control and one rig to find.
        Quit();
        StartWith(type, R"("limits": [0, 0.03], "limitMargin": 0.1)");
        // Comes round from the player's side to the left of the button, so that the push itself
        // runs straight along x.
        player.Reach(kKnob - kRight * 0.3f - kForward * 0.3f, Hand::Left);
        player.Reach(kKnob - kRight * 0.3f, Hand::Left);
        player.Reach(kKnob - kRight * 0.035f, Hand::Left, 1);
        player.Wait(0.3f);
        player.Reach(kKnob - kRight * 0.3f, Hand::Left);
        player.Wait(0.5f);
        EXPECT_THAT(TakeJournal(), ElementsAre("left min", "max", "left max", "min"));
    }
}

TEST_F(Controllables, AFreeWheelCoastsPastItsLimitsAndOnlyTheHandTwiddlesIt)
{
    StartWith(
        "DRELK_ArtificialRotator",
        R"("freeRotate": true, "coastSeconds": 1, "twiddleAngle": 170, "twiddleTimeout": 1, "twiddleOnlyWhenGrabbed": true)");
    Watch(Find<DRELK_ArtificialRotator>().TwiddleCompleted, "twiddle");
    player.Grab(kKnob);
    player.Turn(kMount, kRight, 90);
    // Longer than the twiddle timeout of one second. Otherwise the two quarter turns would add up
    // to 180 degrees, past the 170 that make a twiddle.
    player.Wait(1.1f);
    player.Turn(kMount, kRight, -90);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    player.Turn(kMount, kRight, 180);
    // The hand's turns add up to 180 degrees, so a value above 400 shows that the wheel coasted on
    // and counts past a full turn. Those further 220 degrees raise no second twiddle, as the wheel
    // is no longer held.
    player.Release(ControllerButton::Grip);
    player.Wait(8);
    EXPECT_THAT(TakeJournal(), ElementsAre("twiddle"));
    EXPECT_GT(control->GetValue(), 400);
    const float stoppedAt = control->GetValue();
    player.Wait(1);
    EXPECT_EQ(control->GetValue(), stoppedAt);
}

TEST_F(Controllables, AKeyTurnsWithTheWristUnlessItsPartnerIsHeld)
{
    // Calls the plain Start, so `control` stays unset and no limit events are noted here.
    Start(R"({ "name": "Key", "template": "test/Block", "position": [0.2, 1.2, 0.5], "scale": 0.05, "components": {
                 "DRELK_ArtificialRotator": { "axis": "Z", "rotationType": "FollowLongitudinalAxis", "lockOutControllable": ["Valve"] } } },
             { "name": "Valve", "template": "test/Block", "position": [-0.2, 1.2, 0.5], "scale": 0.05, "components": { "DRELK_ArtificialRotator": {} } })");
    auto& key = Find<DRELK_ArtificialRotator>("Key");
    player.Grab(PositionOf("Key"));
    player.Turn(PositionOf("Key"), kForward, 60);
    EXPECT_NEAR(key.GetValue(), 60, 0.1f);
    player.LetGo();

    // The valve must be held first: that is what locks the key against the right hand.
    player.Grab(PositionOf("Valve"), Hand::Left);
    player.Grab(PositionOf("Key"));
    EXPECT_FALSE(key.IsGrabbed());
}

}
}
