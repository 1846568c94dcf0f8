#include "HandlingTest.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/interaction/Interaction.h"
#include "game/interaction/snap/VaskSnapDropZone.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"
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
    EXPECT_EQ(hand.ThrowMultiplier(), 1);
    bridge.setControllerType(SDK_PlayStationVRInput::Controller::DualShock4);
    EXPECT_EQ(hand.ThrowMultiplier(), 2);
}

TEST_F(Grabbing, ADragMustBeLongAndSlowEnough)
{
    Start(R"({ "name": "Plug", "template": "test/Floater", "components": { "PreGrabHandler": {} } },
        { "template": "common/audio/SoundEffects" })");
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

TEST_F(Grabbing, ADragPlaysItsTimelineAndAFailedOneRewindsIt)
{
    Write("test/Unplug", R"({ "type": "TimelineAsset", "duration": 1, "tracks": [
        { "type": "AnimationTrack", "clips": [{ "duration": 1, "clip": { "curves": { "Prong:position.z": [[0, 0], [1, 0.1]] } } }] }] })");
    Start(R"({ "name": "Plug", "template": "test/Floater", "children": [{ "name": "Prong" }],
            "components": { "PreGrabHandler": { "_timeline": "test/Unplug" } } },
        { "name": "Wired", "template": "test/Floater", "position": [0.4, 1.2, 0.6],
          "components": { "PlayableDirector": {}, "PreGrabHandler": { "_timeline": "test/Unplug" } } },
        { "template": "common/audio/SoundEffects" })");
    EXPECT_TRUE(
        WasLogged("Playable Director already present on object 'Wired'! Remove this or PreGrabHandler won't work!"));
    const Transform& prong = Find("Prong").transform();
    player.Grab(kAhead);
    player.Reach(kAhead + kUp * 0.1f, Hand::Right, 0.5f);
    EXPECT_NEAR(prong.localPosition().z, 0.05f, 0.005f);
    player.Release(ControllerButton::Grip);

    player.Grab(kAhead);
    player.Reach(kAhead + kUp * 0.3f, Hand::Right, 0.05f);
    player.Wait(0.1f);
    EXPECT_EQ(Held(), "");
    EXPECT_EQ(prong.localPosition().z, 0);
}

TEST_F(Grabbing, AHandShowsAnObjectWhileItHoldsOneOfAName)
{
    Write("test/Hand", R"({ "type": "Template", "components": {
        "ControllerEvents": {}, "InteractNearTouch": {}, "InteractionSetup": {}, "StickControl": {},
        "EnableSceneObjectOnGrab": { "_objectName": "Lamp", "_sceneObject": "Glow" } },
        "children": [{ "name": "Glow", "active": false }] })");
    Start(
        R"({ "name": "lamp", "template": "test/Floater" }, { "name": "Lamp", "template": "test/Floater", "position": [0.4, 1.2, 0.6] })");
    const Object& glow = *InteractGrab::Of(Hand::Right)->object().FindChild("Glow");
    for (const auto& [name, shown] : {std::pair("lamp", false), {"Lamp", true}}) {
        player.Grab(PositionOf(name));
        EXPECT_EQ(Held(), name);
        EXPECT_EQ(glow.isActiveSelf(), shown) << name;
        player.LetGo();
        EXPECT_FALSE(glow.isActiveSelf());
    }
}

TEST_F(Grabbing, FollowsOnToASecondControlAndBack)
{
    Start(R"({ "name": "Latch", "template": "test/Lever", "components": {
            "ArtificalRotatorInteraction": {}, "FollowOnGrab": { "_destination": "Door" } } },
        { "name": "Door", "template": "test/Lever", "position": [0.3, 1.2, 0.6], "components": {
            "FollowOnReset": { "_targetLocation": "MinValue", "_followOnGrab": "Latch" } } })");
    player.Grab(kKnob);
    EXPECT_EQ(Held(), "Latch");
    player.Turn(kAhead, kRight, 100);
    EXPECT_EQ(Held(), "Door");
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

    for (const float degrees : {46.f, -44.f, 180.f}) {
        player.Grab(PositionOf("Fuse"));
        player.Reach(PositionOf("Socket"));
        Find("Fuse").transform().setEulerAngles({0, degrees, 0});
        player.LetGo();
        player.Wait(0.3f);
        EXPECT_EQ(fitted.isInteractionComplete(), std::abs(degrees) < 45) << degrees;
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("in", "out"));
}

TEST_F(Snapping, AZoneCanShowAStandInAndConsumeWhatItGets)
{
    Write("test/Outline", R"({ "type": "Template", "children": [{ "name": "Arrow", "template": "test/Block" }] })");
    Start(
        R"({ "name": "Coin", "template": "test/Floater", "components": { "SnapDropHighlight": { "_highlightPrefab": "test/Outline" } } },
        { "name": "Slot", "position": [0.4, 1.2, 0.6], "components": { "SphereCollider": { "radius": 0.1, "trigger": true },
          "VaskSnapDropZone": { "_highlightSetToHoveringObject": true }, "ConsumeSnapDroppedObjects": {} } })");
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
