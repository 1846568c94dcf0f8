/*
 * Tests what raises interactions (levers, looks, pick-ups, twiddles) and what follows from them or
 * from a control: sound, flights to the camera, animation, light, particles, haptics and doors.
 * Each test starts a small scene from JSON, acts through the scripted player or by setting a
 * control's value, then steps time to just before or after the moment that matters. Events are
 * journalled in order, and taking the journal empties it. Many expected numbers are simple
 * proportions between a minimum and a maximum.
 */
#include "HandlingTest.h"
#include "engine/data/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/lighting/Light.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/audio/SoundEffectSystem.h"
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
    // Journals a completion as "+name" and an uncompletion as "-name", so that one list shows the
    // order of events across several interactions.
    void WatchInteraction(const std::string& name)
    {
        Watch(Find<Interaction>(name).onInteractionComplete, "+" + name);
        Watch(Find<Interaction>(name).onInteractionUncomplete, "-" + name);
    }
};

TEST_F(Sources, TheTwoLimitsUncompleteDifferently)
{
    // The lever begins at its minimum, so "min" is complete before anything is watched, and its
    // first entry is an uncompletion.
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
    // Leaving the minimum journals "-min", but leaving the maximum journals no "-max": after the
    // lever has come back, "max" has still not reported an uncompletion. The helper passes through
    // "limbo" on the way between its two ends.
    EXPECT_THAT(TakeJournal(), ElementsAre("limbo", "-min", "on", "+max", "limbo", "off", "+min"));
}

TEST_F(Sources, ALookMustLastAndHaveAClearView)
{
    Start(
        R"({ "name": "Sign", "position": [3, 1.6, 0], "components": { "LookAtInteraction": {} }, "children": [{ "template": "test/Block" }] },
        { "name": "Wall", "template": "test/Block", "position": [1.5, 1.6, 0], "active": false })");
    WatchInteraction("Sign");
    StepSeconds(1);
    // The second before this look must not count, since the player was not looking at the sign.
    // That is why the journal is still empty once the head has turned.
    player.LookAt(PositionOf("Sign"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    StepSeconds(1);
    // The wall stands halfway between the player and the sign, so it cuts the view without any
    // movement of the head. That alone must end the completed look.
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
    // This looks half a metre to the side of the sign's centre. At three metres that is roughly 9
    // degrees off, which is enough here because the board need only be in the picture.
    player.LookAt(Vec3(3, 1.6f, 0.5f));
    StepSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("+Sign"));
    player.LookAt(Vec3(-3, 1.6f, 0));
    // A fifth of a second is enough for the loss to be noticed once the head has turned away.
    StepSeconds(0.2f);
    EXPECT_THAT(TakeJournal(), ElementsAre("-Sign"));
}

TEST_F(Sources, AudioPlaysAfterItsDelayAndOnlyACompletionTriesASwitchedOffSource)
{
    Write("test/Chime.wav", ToneFile(3));
    Write("test/Clunk.wav", ToneFile(3, 200));
    Start(R"({ "template": "common/audio/SoundEffects" }, { "name": "Bell", "template": "test/Floater", "components": {
        "PickUpInteraction": { "_uncompleteOnDrop": true }, "AudioSource": {}, "InteractionAudio": {
        "_completeAudioClip": "test/Chime", "_completeDelay": 0.5, "_uncompleteAudioClip": "test/Clunk" } } })");
    auto& source = Find<AudioSource>("Bell");
    // Gives an empty name while no clip has been set, so that a failed check prints a name and
    // does not crash.
    const auto clip = [&] { return source.clip ? source.clip->name() : ""; };

    player.Grab(PositionOf("Bell"));
    // The clip is put on the source at once, but playback waits for the delay of 0.5 seconds. The
    // checks at 0.3 and 0.8 seconds lie on either side of it.
    StepSeconds(0.3f);
    EXPECT_EQ(clip(), "Chime");
    EXPECT_EQ(source.time(), 0);
    StepSeconds(0.5f);
    EXPECT_GT(source.time(), 0);

    constexpr std::string_view kRefused = "because its source is switched off";
    // The order of the next steps matters. The drop comes first, to show that an uncompletion on a
    // disabled source logs no refusal; the same message must then appear after the grab. In both
    // cases the clip is still changed.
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

TEST_F(Sources, APickUpCompletesOnEveryGrabAndUncompletesOnADropIfAsked)
{
    Start(R"({ "name": "Keeps", "template": "test/Floater", "components": { "PickUpInteraction": {} } },
        { "name": "Drops", "template": "test/Floater", "position": [0.4, 1.2, 0.6],
          "components": { "PickUpInteraction": { "_uncompleteOnDrop": true } } })");
    for (const std::string name : {"Keeps", "Drops"}) {
        WatchInteraction(name);
        // The second grab of "Keeps" finds it already complete and must raise the event again.
        // "Drops" alternates, because letting go uncompletes it.
        for (int grab = 0; grab < 2; ++grab) {
            player.Grab(PositionOf(name));
            player.LetGo();
        }
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("+Keeps", "+Keeps", "+Drops", "-Drops", "+Drops", "-Drops"));
    auto& kept = Find<Interaction>("Keeps");
    EXPECT_TRUE(kept.isInteractionComplete());
    // Reset clears the state without raising the uncompletion event, so the journal stays empty.
    kept.Reset();
    EXPECT_FALSE(kept.isInteractionComplete());
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Sources, EveryTwiddleCompletesUntilItIsDisabled)
{
    Start(R"({ "name": "Dial", "template": "test/Lever", "components": {
            "DRELK_ArtificialRotator": { "twiddleAngle": 150, "twiddleTimeout": 1 }, "ArtificialRotatorTwiddleInteraction": {} } },
        { "name": "Bare", "components": { "ArtificialRotatorTwiddleInteraction": {} } })");
    // An interaction with no rotator reports itself by name, and the "Dial" beside it goes on
    // working. The message is matched letter by letter, so its odd spelling has to stay.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(
                                  "ArtificialControllerInteraction: Bare is missing a DRELK_ArtificalControllable!")));
    WatchInteraction("Dial");
    player.Grab(kKnob);
    // One round is 80 degrees there and 80 back, 160 in all, which passes the twiddle angle of
    // 150; a single swing would not. The second round completes again with no uncompletion
    // between.
    for (int twiddle = 0; twiddle < 2; ++twiddle) {
        player.Turn(kAhead, kRight, 80);
        player.Turn(kAhead, kRight, -80);
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("+Dial", "+Dial"));
    EXPECT_TRUE(Find<Interaction>("Dial").isInteractionComplete());
    // Disabling it clears the completion silently, as the empty journal shows.
    Find<ArtificialRotatorTwiddleInteraction>("Dial").setEnabled(false);
    EXPECT_FALSE(Find<Interaction>("Dial").isInteractionComplete());
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Sources, SoundFollowsCompletionFromItsOwnSourceOrOneItMakes)
{
    Write("test/Speaker", R"({ "type": "Template", "components": { "AudioSource": {} } })");
    // "Handbell" has an audio source of its own. "Horn" has none and names a template instead, so
    // that its sound has to make one.
    Start(R"({ "template": "common/audio/SoundEffects" },
        { "name": "Handbell", "template": "test/Floater", "components": { "PickUpInteraction": { "_uncompleteOnDrop": true },
          "AudioSource": {}, "InteractionAudio": { "_completeAudioClip": "common/audio/sounds/Bell", "_completeDelay": 0.5,
          "_completeSoundEffectName": "Accepted", "_uncompleteAudioClip": "common/audio/sounds/Knock" } } },
        { "name": "Horn", "template": "test/Floater", "position": [0.4, 1.2, 0.6], "components": { "PickUpInteraction": {},
          "InteractionAudio": { "_completeAudioClip": "common/audio/sounds/Buzzer", "_sourcePrefab": "test/Speaker" } } })");
    const auto& source = Find<AudioSource>("Handbell");
    player.Grab(kAhead);
    EXPECT_EQ(source.clip, Assets::Load<AudioClip>("common/audio/sounds/Bell"));
    EXPECT_EQ(source.time(), 0);
    // The named sound effect already has its channel here, while the clip is still waiting for its
    // delay.
    EXPECT_EQ(SoundEffectSystem::instance()->GetChannelCountForObject(Find("Handbell").transform()), 1);
    // 0.4 and then 0.2 seconds bracket the delay of 0.5, so the clip must start between the two
    // checks.
    player.Wait(0.4f);
    EXPECT_EQ(source.time(), 0);
    player.Wait(0.2f);
    EXPECT_GT(source.time(), 0);
    player.LetGo();
    // The uncompletion has no delay, so its clip replaces the bell and is playing within the same
    // call.
    EXPECT_EQ(source.clip, Assets::Load<AudioClip>("common/audio/sounds/Knock"));
    EXPECT_TRUE(source.isPlaying());

    player.Grab(PositionOf("Horn"));
    // The source is found as a child of "Horn", under the name that instantiating the template
    // gives it.
    const auto& made = Find<AudioSource>("Horn/Speaker(Clone)");
    EXPECT_EQ(made.clip, Assets::Load<AudioClip>("common/audio/sounds/Buzzer"));
    EXPECT_TRUE(made.isPlaying());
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
    // Callbacks pile up from one flight to the next. The first flight calls one; the second calls
    // that one again and its own as well, which makes 1 + 2 = 3.
    for (const int expected : {1, 3}) {
        flight.StartFly(nullptr, [&](Object&) { ++finishes; });
        // The way is roughly 2.5 metres, under half a second at a velocity of 6. One second in,
        // the shell is therefore in its one-second stay before the camera, and after 2.2 seconds
        // it is home again.
        StepSeconds(1);
        EXPECT_THAT(PositionOf("Shell"), Near(PlayerRig::headset()->TransformPoint({0, 0, 0.5f})));
        // The collider is off for as long as the shell is away, and must be restored together with
        // its place and rotation.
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
    // Both arguments may be null. With no fly mode given, the flight ends by shrinking.
    flight.StartFly(nullptr, nullptr);
    // At a velocity of 100 the way there takes next to no time, so one second is about half of the
    // two seconds of shrinking, hence a scale near 0.5. The tolerance covers the frames spent
    // flying.
    StepSeconds(1);
    EXPECT_NEAR(flight.transform().localScale().x, 0.5f, 0.03f);
    StepSeconds(1.1f);
    EXPECT_TRUE(flight.isFinished());
    EXPECT_EQ(flight.transform().localScale(), Vec3(0));
}

TEST_F(Flights, BackOnReleaseStaysInViewOnlyWhileHeld)
{
    Start(R"({ "name": "Shell", "template": "test/Floater", "position": [0.3, 1.2, 0.6], "components": {
        "PickUpInteraction": { "_uncompleteOnDrop": true }, "FlyToCameraHelper": { "_cameraOffset": [0, 0, 0.5],
        "_velocity": 3, "_timeInFrontOfCamera": 0.2, "_flyMode": "FlyBackOnRelease" } } })");
    auto& flight = Find<FlyToCameraHelper>();
    const Vec3 home = PositionOf("Shell");
    int finishes = 0;
    flight.StartFly(nullptr, [&](Object&) { ++finishes; });
    // Nobody holds the shell, so this flight is over within half a second and counts one finish.
    Step(2);
    EXPECT_THAT(PositionOf("Shell"), Near(home, 0.1f));
    StepSeconds(0.5f);
    EXPECT_EQ(finishes, 1);

    player.Grab(home);
    flight.StartFly(nullptr, nullptr);
    // Held, it stays in view far beyond its 0.2 seconds, and no finish is counted until the grip
    // is released.
    StepSeconds(1.5f);
    EXPECT_THAT(PositionOf("Shell"), Near(PlayerRig::headset()->TransformPoint({0, 0, 0.5f}), 0.01f));
    EXPECT_EQ(finishes, 1);
    player.Release(ControllerButton::Grip);
    StepSeconds(1);
    EXPECT_THAT(PositionOf("Shell"), Near(home));
    EXPECT_EQ(finishes, 2);  // The first flight's callback hears of the second.
}

using ControlHelpers = HandlingTest;

TEST_F(ControlHelpers, ALeverDrivesAnimationParticlesAndVolume)
{
    // The needle's height equals the time on the timeline, from 0 at 0 to 3 at 3, so reading its
    // position shows which moment was really applied.
    Write("test/Climb", R"({ "type": "TimelineAsset", "duration": 3, "tracks": [
        { "type": "AnimationTrack", "clips": [{ "duration": 3, "clip": { "curves": { "Needle:position.y": [[0, 0], [3, 3]] } } }] }] })");
    Write("test/Gauge", R"({ "type": "Template", "children": [{ "name": "Needle" }],
        "components": { "PlayableDirector": { "timeline": "test/Climb" } } })");
    // All four effects hang on one lever, so a single value has to drive each of them through its
    // own range.
    Start(R"({ "name": "Lever", "template": "test/Lever", "children": [
            { "name": "Scrub", "template": "test/Gauge" }, { "name": "Speed", "template": "test/Gauge" }],
        "components": { "ParticleSystem": {}, "AudioSource": {}, "ControllableEffect": [
            { "_type": "AnimationScrub", "_scrubTimeline": "./Scrub", "_minTime": 1, "_maxTime": 2 },
            { "_type": "AnimationSpeed", "_speedTimeline": "./Speed", "_minSpeed": 0, "_maxSpeed": 4 },
            { "_type": "Particle", "_particleSystem": ".", "_minEmissionRate": 10, "_maxEmissionRate": 50 },
            { "_type": "AudioSource", "_audioSource": ".", "_minVolume": 0.2, "_maxVolume": 1 }] } })");
    auto& speed = Find<PlayableDirector>("Speed");
    StepSeconds(1);
    // At the lever's minimum the speed is 0, so this timeline stands still although a second has
    // passed.
    EXPECT_EQ(speed.time(), 0);
    EXPECT_EQ(Find<ParticleSystem>("Lever").rate(), 10);

    // 40 is halfway along the lever: the scrub lands at 1.5 between 1 and 2, the rate at 30
    // between 10 and 50, the volume at 0.6 between 0.2 and 1, and the speed at 2 between 0 and 4.
    Find<DRELK_ArtificialRotator>("Lever").SetValue(40);
    Step();
    EXPECT_NEAR(Find("Scrub/Needle").transform().localPosition().y, 1.5f, 1e-3f);
    EXPECT_EQ(Find<ParticleSystem>("Lever").rate(), 30);
    EXPECT_NEAR(Find<AudioSource>("Lever").volume, 0.6f, 1e-5f);
    // Half a second at twice the speed adds 1 to 2.5; the timeline is 3 long, so 3.5 wraps round
    // to 0.5.
    speed.setTime(2.5);
    StepSeconds(0.5f);
    EXPECT_NEAR(speed.time(), 0.5, 1e-3);
    EXPECT_NEAR(Find("Speed/Needle").transform().localPosition().y, 0.5f, 1e-3f);
}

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
    // Half of the way from 2 to 10 is 6, and waiting does not change it, because the reset begins
    // only on release.
    EXPECT_NEAR(lamp.intensity, 6, 0.1f);
    player.LetGo();
    player.Wait(0.5f);
    // The reset takes one second along a straight curve. Halfway through, the lever is back to a
    // quarter of its range, and 2 + 8 / 4 = 4. After 1.1 seconds it is at rest.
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
    // The scrubbed timeline is playing, yet a whole second must not move it: the lever alone
    // decides its time, which is 2 here, midway between 1 and 3.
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
    // Throws away any pulses from the grab itself, so that just those of the slide are counted.
    player.driver().TakePulses();
    // A slide of 0.25 with steps of 0.1 passes 0.1 and 0.2, which makes two ticks.
    player.Reach(kAhead + kRight * 0.25f, Hand::Left, 1);
    player.Wait(0.2f);
    // Compares just the hand of each pulse, so its strength and length may change without breaking
    // the test.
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
    // The bolt goes from 0.15 to 0.25 and passes the step at 0.2 alone. Counting from zero would
    // add a tick for 0.1, which it never crossed.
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
    // With both doors shut, the interior is hidden from the start.
    EXPECT_FALSE(Find("Interior").isActiveSelf());
    // The left door opens towards negative angles, as its limits of -80 to 0 say. One open door is
    // enough to show the interior, and while open it carries a different tag.
    Find<DRELK_ArtificialRotator>("Left door").SetValue(-60);
    Step();
    EXPECT_TRUE(Find("Interior").isActiveSelf());
    EXPECT_EQ(Find("Left door").tag(), "IgnoreHeadsetFade");

    // Moves the visitor up and out of the trigger around it. Its leaving is what shuts the doors,
    // and the interior may be hidden only once they have closed.
    Find("Visitor").transform().Translate(kUp * 2.f);
    StepSeconds(0.7f);
    EXPECT_FALSE(Find("Interior").isActiveSelf());
    EXPECT_EQ(Find("Left door").tag(), "Untagged");
}

}
}
