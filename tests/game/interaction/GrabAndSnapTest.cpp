/*
 * Tests grabbing and snapping in small scenes written inside each test. A test writes the
 * templates it needs, builds its objects with Start, drives the scripted hand and mostly reads the
 * result from Held(). Grabbing and Snapping are two names for the same fixture, so the tests are
 * grouped apart but share its hand, floater and lever.
 */
#include "HandlingTest.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/interaction/Interaction.h"
#include "game/interaction/grab/EnableSceneObjectOnGrab.h"
#include "game/interaction/snap/VaskSnapDropZone.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"
#include "toolkit/rig/PlayerRig.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"

namespace qel {
namespace {

using Grabbing = HandlingTest;

TEST_F(Grabbing, LastsUntilBothButtonsAreUpAndSoDoesTheObjectsFunction)
{
    Write("test/Function", R"({ "type": "Template" })");
    Start(R"({ "name": "Stone", "template": "test/Floater",
        "components": { "InteractableObjectFunction": { "_functionalityControllerPrefab": "test/Function" } } })");
    const Object& hand = InteractGrab::Of(Hand::Right)->object();
    player.Grab(kAhead);
    player.Press(ControllerButton::Trigger);
    // The trigger went down before the grip comes up, so one grab button is down throughout and
    // the hold never lapses.
    player.Release(ControllerButton::Grip);
    EXPECT_EQ(Held(), "Stone");
    EXPECT_TRUE(hand.FindChild("Function(Clone)"));
    player.Release(ControllerButton::Trigger);
    EXPECT_EQ(Held(), "");
    EXPECT_FALSE(hand.FindChild("Function(Clone)"));
}

TEST_F(Grabbing, AGamepadThrowsTwiceAsHard)
{
    Start("");
    const InteractGrab& hand = *InteractGrab::Of(Hand::Right);
    auto& bridge = hand.attachPoint().object().AddComponent<SDK_PlayStationVRInput>();
    // This is read with the bridge already in place, so that only the controller type can account
    // for the doubling below.
    EXPECT_EQ(hand.ThrowMultiplier(), 1);
    bridge.setControllerType(SDK_PlayStationVRInput::Controller::DualShock4);
    EXPECT_EQ(hand.ThrowMultiplier(), 2);
}

TEST_F(Grabbing, ADragMustBeLongAndSlowEnough)
{
    Start(R"({ "name": "Plug", "template": "test/Floater", "components": { "PreGrabHandler": {} } },
        { "template": "common/audio/SoundEffects" })");
    // Each refused row breaks one condition: 0.15 m in 0.6 s is slow but too short, and 0.3 m in
    // 0.05 s is long enough but moves at 6 m/s. The last row covers the same 0.3 m at 0.5 m/s and
    // takes the plug. It has to come last, because each pass grabs at kAhead and needs the plug to
    // be there still.
    const struct {
        float metres, seconds;
        std::string held;
    } drags[] = {{0.15f, 0.6f, ""}, {0.3f, 0.05f, ""}, {0.3f, 0.6f, "Plug"}};
    for (const auto& [metres, seconds, held] : drags) {
        player.Grab(kAhead);
        player.Reach(kAhead + kUp * metres, Hand::Right, seconds);
        player.Wait(0.3f);
        EXPECT_EQ(Held(), held) << metres << " m in " << seconds << " s";
        player.LetGo();
    }
}

TEST_F(Grabbing, ADragPosesItsTimelineAndAFailedOneSetsItBack)
{
    // The curve takes the pin from 0 to 1 over the one second of the timeline, so the pin's z
    // reads directly as the time the timeline is posed at.
    Write("test/Pull", R"({ "type": "TimelineAsset", "duration": 1, "tracks": [{ "type": "AnimationTrack", "clips": [
        { "clip": { "curves": { "Pin:position.z": [[0, 0], [1, 1]] } } }] }] })");
    Start(
        R"({ "name": "Plug", "template": "test/Floater", "components": { "PreGrabHandler": { "_timeline": "test/Pull" } },
        "children": [{ "name": "Pin" }] },
        { "template": "common/audio/SoundEffects" })");
    const Transform& pin = Find("Pin").transform();
    player.Grab(kAhead);
    // This is the drag that is long enough but too quick, so the plug stays and the pin has to be
    // back at exactly 0.
    player.Reach(kAhead + kUp * 0.3f, Hand::Right, 0.05f);
    player.Wait(0.1f);
    EXPECT_EQ(Held(), "");
    EXPECT_EQ(pin.localPosition().z, 0);
    player.LetGo();

    player.Grab(kAhead);
    player.Reach(kAhead + kUp * 0.1f, Hand::Right, 0.6f);
    // A pull of 0.1 m shows the timeline about half way, before the plug has come free.
    EXPECT_NEAR(pin.localPosition().z, 0.5f, 0.05f);
    // The hand has not let go since the last reach, so this carries the same drag on from 0.1 m to
    // 0.3 m.
    player.Reach(kAhead + kUp * 0.3f, Hand::Right, 0.3f);
    player.Wait(0.1f);
    EXPECT_EQ(Held(), "Plug");
    player.LetGo();
}

TEST_F(Grabbing, AHandShowsAnObjectWhileItHoldsOneOfTheRightName)
{
    // The two props differ only in the case of one letter, so the test also proves that the name
    // is matched exactly. Beam starts inactive, and Find still has to return it.
    Start(R"({ "name": "Torch", "template": "test/Floater" },
        { "name": "torch", "template": "test/Floater", "position": [0.4, 1.2, 0.6] },
        { "name": "Beam", "active": false })");
    auto& shows = PlayerRig::handObject(Hand::Right)->AddComponent<EnableSceneObjectOnGrab>();
    *shows.FindField("_objectName").As<std::string>() = "Torch";
    *shows.FindField("_sceneObject").As<Ref<Object>>() = Find("Beam");
    Step();

    const Object& beam = Find("Beam");
    player.Grab(PositionOf("torch"));
    EXPECT_FALSE(beam.isActiveSelf());
    player.LetGo();
    player.Grab(PositionOf("Torch"));
    EXPECT_TRUE(beam.isActiveSelf());
    player.LetGo();
    EXPECT_FALSE(beam.isActiveSelf());
}

TEST_F(Grabbing, FollowsOnToASecondControlAndBack)
{
    Start(R"({ "name": "Latch", "template": "test/Lever", "components": {
            "ArtificalRotatorInteraction": {}, "FollowOnGrab": { "_destination": "Door" } } },
        { "name": "Door", "template": "test/Lever", "position": [0.3, 1.2, 0.6], "components": {
            "FollowOnReset": { "_targetLocation": "MinValue", "_followOnGrab": "Latch" } } })");
    player.Grab(kKnob);
    EXPECT_EQ(Held(), "Latch");
    // 100 is more than the 80 at which the lever stops, so the latch is sure to reach its end and
    // hand over to the door.
    player.Turn(kAhead, kRight, 100);
    EXPECT_EQ(Held(), "Door");
    // Turning back brings the door to its minimum, the target its FollowOnReset names, and the
    // hand goes back to the latch.
    player.Turn(kAhead, kRight, -30);
    EXPECT_EQ(Held(), "Latch");
}

using Snapping = HandlingTest;

TEST_F(Snapping, TakesAnObjectOnlyTheRightWayRound)
{
    Start(R"({ "name": "Fuse", "template": "test/Floater" },
        { "name": "Socket", "position": [0.4, 1.2, 0.6], "components": { "SphereCollider": { "radius": 0.1, "trigger": true },
          "VaskSnapDropZone": {}, "SnapDropInteraction": { "_correctObject": "Fuse", "_allowUncomplete": true } } })");
    auto& fitted = Find<Interaction>("Socket");
    Watch(fitted.onInteractionComplete, "in");
    Watch(fitted.onInteractionUncomplete, "out");

    // The limit is 45 degrees either way: 46 falls just outside it, -44 just inside, and 180 is
    // fully reversed. Only the middle pass completes the socket.
    for (const float degrees : {46.f, -44.f, 180.f}) {
        // The position is looked up in each pass, because the fuse lies wherever the last pass
        // left it.
        player.Grab(PositionOf("Fuse"));
        player.Reach(PositionOf("Socket"));
        // The angle is set on the fuse after the reach and right before the release, so it is the
        // angle the zone judges.
        Find("Fuse").transform().setEulerAngles({0, degrees, 0});
        player.LetGo();
        player.Wait(0.3f);
        EXPECT_EQ(fitted.isInteractionComplete(), std::abs(degrees) < 45) << degrees;
    }
    // The "in" comes from the pass at -44, and the "out" from pulling that fuse out again for the
    // pass at 180. The refused drops must add nothing.
    EXPECT_THAT(TakeJournal(), ElementsAre("in", "out"));
}

TEST_F(Snapping, AZoneCanShowAStandInAndConsumeWhatItGets)
{
    Write("test/Outline", R"({ "type": "Template", "children": [{ "name": "Arrow", "template": "test/Block" }] })");
    Start(
        R"({ "name": "Coin", "template": "test/Floater", "components": { "SnapDropHighlight": { "_highlightPrefab": "test/Outline" } } },
        { "name": "Slot", "position": [0.4, 1.2, 0.6], "components": { "SphereCollider": { "radius": 0.1, "trigger": true },
          "VaskSnapDropZone": { "_highlightSetToHoveringObject": true }, "ConsumeSnapDroppedObjects": {} } })");
    // The coin is destroyed during the test, so it is kept as a Ref, which then turns false. A
    // plain reference would be left dangling.
    const Ref<Object> coin = Find("Coin");
    player.Grab(kAhead);
    player.Reach(PositionOf("Slot"));
    EXPECT_TRUE(Find("HighlightObject/Arrow").isActiveInHierarchy());
    player.LetGo();
    player.Wait(0.3f);
    EXPECT_FALSE(coin);
    EXPECT_TRUE(Find<VaskSnapDropZone>().isFree());
    EXPECT_EQ(Find("Slot").childCount(), 0);
}

}
}
