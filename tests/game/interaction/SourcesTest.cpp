#include "HandlingTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/lighting/Light.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/interaction/FlyToCameraHelper.h"
#include "game/interaction/Interaction.h"
#include "game/interaction/sources/ControllableInteractions.h"
#include "game/interaction/sources/SwitchInteractionHelper.h"
#include "support/Sounds.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {
namespace {

class Sources : public HandlingTest {
protected:
    void WatchInteraction(const std::string& name)
    {
        Watch(Find<Interaction>(name).onInteractionComplete, "+" + name);
        Watch(Find<Interaction>(name).onInteractionUncomplete, "-" + name);
    }
};

TEST_F(Sources, TheTwoLimitsUncompleteDifferently)
{
    Start(R"({ "name": "Lever", "template": "test/Lever", "components": { "SwitchInteractionHelper": {} } },
        { "name": "max", "components": { "ArtificialControllableInteraction": { "_controllable": "Lever" } } },
        { "name": "min", "components": { "ArtificialControllableInteraction": { "_controllable": "Lever", "_targetLocation": "MinValue" } } })");
    WatchInteraction("max");
    WatchInteraction("min");
    auto& helper = Find<SwitchInteractionHelper>();
    Watch(helper.m_OnSwitchOn, "on");
    Watch(helper.m_OnSwitchOff, "off");
    Watch(helper.m_OnSwitchLimbo, "limbo");

    player.Grab(kKnob);
    player.Turn(kAhead, kRight, 85);
    player.Turn(kAhead, kRight, -90);
    EXPECT_THAT(TakeJournal(), ElementsAre("limbo", "-min", "on", "+max", "limbo", "off", "+min"));
}

TEST_F(Sources, ALookMustLastAndHaveAClearView)
{
    Start(
        R"({ "name": "Sign", "position": [3, 1.6, 0], "components": { "LookAtInteraction": {} }, "children": [{ "template": "test/Block" }] },
        { "name": "Wall", "template": "test/Block", "position": [1.5, 1.6, 0], "active": false })");
    WatchInteraction("Sign");
    StepSeconds(1);
    player.LookAt(PositionOf("Sign"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    StepSeconds(1);
    Find("Wall").SetActive(true);
    StepSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("+Sign", "-Sign"));
}

TEST_F(Sources, ALookCanAskOnlyThatARendererIsInThePicture)
{
    Start(R"({ "name": "Sign", "position": [3, 1.6, 0], "children": [{ "name": "Board", "template": "test/Block" }],
        "components": { "LookAtInteraction": { "_mode": "FrustumCheck", "_frustumCheckRenderer": "Sign/Board",
                                               "_checkClearView": false } } })");
    WatchInteraction("Sign");
    player.LookAt(Vec3(-3, 1.6f, 0));
    StepSeconds(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    player.LookAt(Vec3(3, 1.6f, 0.5f));
    StepSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("+Sign"));
    player.LookAt(Vec3(-3, 1.6f, 0));
    StepSeconds(0.2f);
    EXPECT_THAT(TakeJournal(), ElementsAre("-Sign"));
}

TEST_F(Sources, EveryGrabCompletesAPickUp)
{
    Start(R"({ "name": "Cup", "template": "test/Floater", "components": { "PickUpInteraction": {} } })");
    WatchInteraction("Cup");
    player.Grab(PositionOf("Cup"));
    player.LetGo();
    player.Grab(PositionOf("Cup"));
    player.LetGo();
    EXPECT_THAT(TakeJournal(), ElementsAre("+Cup", "+Cup"));
}

TEST_F(Sources, AudioPlaysAfterItsDelayAndOnlyACompletionTriesASwitchedOffSource)
{
    Write("test/Chime.wav", ToneFile(3));
    Write("test/Clunk.wav", ToneFile(3, 200));
    Start(R"({ "template": "common/audio/SoundEffects" }, { "name": "Bell", "template": "test/Floater", "components": {
        "PickUpInteraction": { "_uncompleteOnDrop": true }, "AudioSource": {}, "InteractionAudio": {
        "_completeAudioClip": "test/Chime", "_completeDelay": 0.5, "_uncompleteAudioClip": "test/Clunk" } } })");
    auto& source = Find<AudioSource>("Bell");
    const auto clip = [&] { return source.clip ? source.clip->name() : ""; };

    player.Grab(PositionOf("Bell"));
    StepSeconds(0.3f);
    EXPECT_EQ(clip(), "Chime");
    EXPECT_EQ(source.time(), 0);
    StepSeconds(0.5f);
    EXPECT_GT(source.time(), 0);

    constexpr std::string_view kRefused = "because its source is switched off";
    source.setEnabled(false);
    player.LetGo();
    EXPECT_EQ(clip(), "Clunk");
    EXPECT_FALSE(WasLogged(kRefused));
    player.Grab(PositionOf("Bell"));
    EXPECT_EQ(clip(), "Chime");
    EXPECT_TRUE(WasLogged(kRefused));
    EXPECT_FALSE(source.isPlaying());
    player.LetGo();
}

TEST_F(Sources, ATwiddleCompletesAndSwitchingItOffForgetsThat)
{
    Start(R"({ "name": "Lever", "template": "test/Lever", "components": {
        "DRELK_ArtificialRotator": { "twiddleAngle": 100, "twiddleTimeout": 1 }, "ArtificialRotatorTwiddleInteraction": {} } })");
    WatchInteraction("Lever");
    player.Grab(kKnob);
    player.Turn(kAhead, kRight, 60);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    player.Turn(kAhead, kRight, -60);
    EXPECT_THAT(TakeJournal(), ElementsAre("+Lever"));
    auto& twiddle = Find<ArtificialRotatorTwiddleInteraction>("Lever");
    EXPECT_TRUE(twiddle.isInteractionComplete());
    twiddle.setEnabled(false);
    EXPECT_FALSE(twiddle.isInteractionComplete());
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

using Flights = HandlingTest;

TEST_F(Flights, ComeHomeAsTheyLeftAndKeepEveryCallback)
{
    Start(
        R"({ "name": "Shell", "template": "test/Floater", "position": [2, 1, 2], "rotation": [0, 30, 0], "components": {
        "FlyToCameraHelper": { "_cameraOffset": [0, 0, 0.5], "_velocity": 6, "_rotationSpeed": 100,
                               "_timeInFrontOfCamera": 1, "_flyMode": "FlyBack" } } })");
    auto& flight = Find<FlyToCameraHelper>();
    int finishes = 0;
    for (const int expected : {1, 3}) {
        flight.StartFly(nullptr, [&](Object&) { ++finishes; });
        StepSeconds(1);
        EXPECT_THAT(PositionOf("Shell"), Near(PlayerRig::headset()->TransformPoint({0, 0, 0.5f})));
        EXPECT_FALSE(Find<Collider>("Shell").isEnabled());
        StepSeconds(1.2f);
        EXPECT_THAT(PositionOf("Shell"), Near(Vec3(2, 1, 2)));
        EXPECT_NEAR(flight.transform().eulerAngles().y, 30, 0.1f);
        EXPECT_TRUE(Find<Collider>("Shell").isEnabled());
        EXPECT_EQ(finishes, expected);
    }
}

TEST_F(Flights, CanEndByShrinkingToNothing)
{
    Start(R"({ "name": "Shell", "template": "test/Floater", "components": {
        "FlyToCameraHelper": { "_cameraOffset": [0, 0, 0.5], "_velocity": 100, "_flyOffTime": 2 } } })");
    auto& flight = Find<FlyToCameraHelper>();
    flight.StartFly(nullptr, nullptr);
    StepSeconds(1);
    EXPECT_NEAR(flight.transform().localScale().x, 0.5f, 0.03f);
    StepSeconds(1.1f);
    EXPECT_TRUE(flight.isFinished());
    EXPECT_EQ(flight.transform().localScale(), Vec3(0));
}

TEST_F(Flights, FlyBackOnReleaseTurnsHomeWhenNotOrNoLongerHeld)
{
    Start(R"({ "name": "Shell", "template": "test/Floater", "position": [0.3, 1, 0.5], "components": {
        "PickUpInteraction": { "_uncompleteOnDrop": true },
        "FlyToCameraHelper": { "_cameraOffset": [0, 0, 0.5], "_velocity": 2, "_rotationSpeed": 90,
                               "_timeInFrontOfCamera": 1, "_flyMode": "FlyBackOnRelease" } } })");
    auto& flight = Find<FlyToCameraHelper>();
    int finishes = 0;
    flight.StartFly(nullptr, [&](Object&) { ++finishes; });
    Step();
    EXPECT_EQ(finishes, 1);
    player.Grab(PositionOf("Shell"));
    flight.StartFly(nullptr, nullptr);
    StepSeconds(3);
    EXPECT_EQ(finishes, 1);
    player.LetGo();
    StepSeconds(2);
    EXPECT_EQ(finishes, 2);
    EXPECT_THAT(PositionOf("Shell"), Near(Vec3(0.3f, 1, 0.5f)));
}

using ControlHelpers = HandlingTest;

TEST_F(ControlHelpers, ALeverDimsALampAndEasesBackWhenLetGo)
{
    Start(R"({ "name": "Lever", "template": "test/Lever", "components": { "Light": {},
        "ControllableEffect": { "_type": "Light", "_light": ".", "_minLightBrightness": 2, "_maxLightBrightness": 10 },
        "RotatorReleaseReset": { "_rotator": ".", "_resetCurve": [[0, 0], [1, 1]], "_resetTime": 1 } } })");
    const auto& lamp = Find<Light>("Lever");
    EXPECT_EQ(lamp.intensity, 2);
    player.Grab(kKnob);
    player.Turn(kAhead, kRight, 40);
    player.Wait(0.5f);
    EXPECT_NEAR(lamp.intensity, 6, 0.1f);
    player.LetGo();
    player.Wait(0.5f);
    EXPECT_NEAR(lamp.intensity, 4, 0.3f);
    player.Wait(0.6f);
    EXPECT_EQ(lamp.intensity, 2);
}

TEST_F(ControlHelpers, ALeverScrubsOneTimelineAndSetsTheSpeedOfAnother)
{
    Start(R"({ "name": "Scrubbed", "components": { "PlayableDirector": { "timeline": { "duration": 3 } } } },
        { "name": "Spun", "components": { "PlayableDirector": { "timeline": { "duration": 3 } } } },
        { "name": "Lever", "template": "test/Lever", "components": { "ControllableEffect": [
            { "_type": "AnimationScrub", "_scrubTimeline": "Scrubbed", "_minTime": 1, "_maxTime": 3 },
            { "_type": "AnimationSpeed", "_speedTimeline": "Spun", "_minSpeed": 0, "_maxSpeed": 4 }] } })");
    auto& scrubbed = Find<PlayableDirector>("Scrubbed");
    auto& spun = Find<PlayableDirector>("Spun");
    EXPECT_TRUE(scrubbed.isPlaying());
    EXPECT_EQ(spun.time(), 0);

    Find<DRELK_ArtificialRotator>("Lever").SetValue(40);
    Step();
    EXPECT_NEAR(scrubbed.time(), 2, 1e-4);
    StepSeconds(1);
    EXPECT_NEAR(scrubbed.time(), 2, 1e-4);

    // At twice its speed, it wraps round once.
    spun.setTime(2.5);
    StepSeconds(0.5f);
    EXPECT_NEAR(spun.time(), 0.5, 0.03);
}

TEST_F(ControlHelpers, ASliderTicksAtEachStepInTheHandThatHoldsIt)
{
    Start(R"({ "name": "Bolt", "position": [0, 1.2, 0.6], "components": { "PhysicsSlider": { "axis": "X" },
        "SliderMoveHaptics": { "_hapticSpacing": 0.1 } }, "children": [{ "template": "test/Block", "scale": 0.08 }] })");
    player.Grab(kAhead, Hand::Left);
    player.driver().TakePulses();
    player.Reach(kAhead + kRight * 0.25f, Hand::Left, 1);
    player.Wait(0.2f);
    const auto tick = testing::Field(&ScriptedDriver::Pulse::hand, Hand::Left);
    EXPECT_THAT(player.driver().TakePulses(), ElementsAre(tick, tick));
}

TEST_F(ControlHelpers, ASliderThatStartsAlongTicksOnlyAtTheStepsThatItPasses)
{
    Start(
        R"({ "name": "Bolt", "position": [0, 1.2, 0.6], "components": { "PhysicsSlider": { "axis": "X", "startPosition": 0.15 },
        "SliderMoveHaptics": { "_hapticSpacing": 0.1 } }, "children": [{ "template": "test/Block", "scale": 0.08 }] })");
    player.Grab(PositionOf("Bolt"), Hand::Left);
    player.driver().TakePulses();
    player.Reach(PositionOf("Bolt") + kRight * 0.1f, Hand::Left, 1);
    player.Wait(0.2f);
    EXPECT_EQ(player.driver().TakePulses().size(), 1);
}

TEST_F(ControlHelpers, TheDoorsShutBehindWhatLeavesAndHideTheInterior)
{
    Start(R"({ "name": "Left door", "template": "test/Lever", "position": [-1, 1, 3],
            "components": { "DRELK_ArtificialRotator": { "limits": [-80, 0] } } },
        { "name": "Right door", "template": "test/Lever", "position": [1, 1, 3] },
        { "name": "Interior" }, { "name": "Visitor", "template": "test/Floater", "position": [0, 3, 3] },
        { "name": "Doorway", "position": [0, 3, 3], "components": { "BoxCollider": { "trigger": true }, "KorvelDoorCloser": {
            "_leftDoor": "Left door", "_rightDoor": "Right door", "_interiorRoot": "Interior" } } })");
    EXPECT_FALSE(Find("Interior").isActiveSelf());
    Find<DRELK_ArtificialRotator>("Left door").SetValue(-60);
    Step();
    EXPECT_TRUE(Find("Interior").isActiveSelf());
    EXPECT_EQ(Find("Left door").tag(), "IgnoreHeadsetFade");

    Find("Visitor").transform().Translate(kUp * 2.f);
    StepSeconds(0.7f);
    EXPECT_FALSE(Find("Interior").isActiveSelf());
    EXPECT_EQ(Find("Left door").tag(), "Untagged");
}

}
}
