/*
 * Drives a scripted player through small scenes and checks where the feet and head end up, whether
 * the view fades or narrows, and which events are raised. Each test builds its scene with Start,
 * moves the player by stick, head, hand or teleport, and compares the outcome with positions that
 * follow from the blocks in the scene. Watch ties an event to a word in a journal, so that a test
 * can check which events came and in what order. Within a test the later steps begin where the
 * earlier ones left the player, so their order matters.
 */
#include "engine/ui/controls/Button.h"
#include "support/Allocations.h"
#include "support/ToolkitTest.h"
#include "toolkit/comfort/AdaptiveQuality.h"
#include "toolkit/comfort/HeadsetFade.h"
#include "toolkit/comfort/TunnelOverlay.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/locomotion/BodyPhysics.h"
#include "toolkit/locomotion/DRELK_BasicTeleport.h"
#include "toolkit/locomotion/HeadsetCollision.h"
#include "toolkit/pointers/DRELK_BezierPointerRenderer.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

using enum ControllerButton;
using Locomotion = ToolkitTest;

// Taking the block as one unit wide before scaling, the near face stands at z = 1.1 - 0.1 = 1. The
// feet are expected to stop at about 0.77, which is 0.23 short of it.
constexpr std::string_view kWall =
    R"({ "name": "Wall", "template": "test/Block", "position": [0, 1.5, 1.1], "scale": [6, 3, 0.2] })";

TEST_F(Locomotion, TheBodyClimbsAStairComesDownItAndFallsOffTheEnd)
{
    // The landing spans z 2.2 to 4.2 with its top at 1. The four steps before it have their tops
    // at 0.2, 0.4, 0.6 and 0.8 and run from z = 1 to 2.2, so each rise is 0.2, the last one onto
    // the landing included.
    std::string stair = R"({ "template": "test/Block", "position": [0, 0.5, 3.2], "scale": [2, 1, 2] })";
    for (int step = 1; step < 5; ++step)
        stair += fmt::format(R"(, {{ "template": "test/Block", "position": [0, {}, {}], "scale": [2, 0.2, 0.3] }})",
                             0.2 * step - 0.1, 0.85 + 0.3 * step);
    Start(stair);

    ASSERT_TRUE(player.WalkTo({0, 1, 3}, 2));
    EXPECT_NEAR(player.feet().y, 1, 0.01f);
    ASSERT_TRUE(player.WalkTo({}, 2));
    EXPECT_NEAR(player.feet().y, 0, 0.01f);

    // This goes up the stair again and over the far edge at z = 4.2, where there are no steps, so
    // the body has to be in the air on arrival.
    ASSERT_TRUE(player.WalkTo({0, 0, 4.5f}));
    EXPECT_TRUE(BodyPhysics::current()->isFalling());
    player.Wait(1);
    EXPECT_NEAR(player.feet().y, 0, 0.01f);
    EXPECT_FALSE(player.WalkTo({0, 1, 3}, 2)) << "a ledge is no step";
}

TEST_F(Locomotion, TheBodyStopsAtAWallAndCanWalkAlongItAndAway)
{
    Start(kWall);
    player.PushStick({0, 1}, 2);
    EXPECT_THAT(player.feet(), Near(Vec3(0, 0, 0.77f), 0.04f));
    player.PushStick({0.7f, 0.7f}, 1);
    // The wall takes the forward part of the push and leaves the sideways part: one second at 0.7
    // gives 1.4, so a full stick moves two units a second.
    EXPECT_THAT(player.feet(), Near(Vec3(1.4f, 0, 0.77f), 0.05f));
    EXPECT_TRUE(player.WalkTo({}));
    EXPECT_EQ(CountAllocations([&] { player.PushStick({0, -1}, 0.5f); }), 0);
}

TEST_F(Locomotion, AWalkAtASlantToAWallGoesOnBesideItUntilACorner)
{
    // Its near face is at x = 1.5 and it reaches z = 1, where it meets the wall, so the corner
    // holds the feet 0.23 from both faces, at 1.27 and 0.77.
    constexpr std::string_view kSide =
        R"({ "name": "Side", "template": "test/Block", "position": [1.6, 1.5, 0], "scale": [0.2, 3, 2] })";
    Start(fmt::format("{}, {}", kWall, kSide));
    player.LookAt({1, 1.6f, 1.6f});
    player.PushStick({0, 1}, 1);
    EXPECT_NEAR(player.feet().z, 0.77f, 0.04f);
    EXPECT_GT(player.feet().x, 0.6f) << "the part of each step along the wall is taken";
    player.PushStick({0, 1}, 1);
    EXPECT_THAT(player.feet(), Near(Vec3(1.27f, 0, 0.77f), 0.04f)) << "and none where the side wall meets it";
}

TEST_F(Locomotion, TurningLeavesTheHeadWhereItIsAndNarrowsTheView)
{
    Start(R"({ "components": { "TunnelOverlay": {} } })");
    player.MoveHeadTo({1, 1.6f, 0.5f});
    player.PushStick({1, 0}, 0.75f, Hand::Right);
    // The turn has to go about the head. A quarter turn about the origin would carry the feet from
    // (1, 0, 0.5) to (0.5, 0, -1).
    EXPECT_THAT(player.feet(), Near(Vec3(1, 0, 0.5f), 0.01f));
    EXPECT_THAT(Find("Head").transform().forward(), Near(kRight, 0.01f));
    EXPECT_NEAR(Find<TunnelOverlay>().effectSize(), 0.65f * 1.15f, 0.02f);
    player.Wait(1);
    EXPECT_LT(Find<TunnelOverlay>().effectSize(), 0.01f);
}

TEST_F(Locomotion, AHeadInAWallFadesTheViewAndIsPutBack)
{
    // A beam at head height, which the body passes under.
    Start(R"({ "name": "Beam", "template": "test/Block", "position": [0, 1.8, 1], "scale": [4, 0.4, 0.6] },
             { "name": "Rewind", "active": false, "components": { "PositionRewind": {} } })");
    const HeadsetFade& fade = Find<HeadsetFade>();
    player.MoveHeadTo({0, 1.65f, 1});
    EXPECT_TRUE(fade.isFaded());
    player.MoveHeadTo({0, 1.65f, 0});
    EXPECT_FALSE(fade.isFaded());

    // The rewind stays off during the first half, so that the fade is seen to come and go with the
    // head alone. Once it is on, the player is moved back to z = 0.5, short of the beam's near
    // face at 0.7.
    Find("Rewind").SetActive(true);
    player.MoveHeadTo({0, 1.65f, 1});
    player.Wait(1);
    EXPECT_NEAR(player.feet().z, 0.5f, 0.04f);
    EXPECT_FALSE(fade.isFaded());
}

TEST_F(Locomotion, ATeleportLandsTheHeadOverTheSpotOnALedge)
{
    Start(R"({ "template": "test/Block", "position": [0, 0.4, 4], "scale": [3, 0.8, 2] },
             { "template": "test/Block", "position": [0, 2, 5.1], "scale": [3, 4, 0.2] })");
    Watch(Find<HeadsetFade>().unfadeCompleted, "blinked");
    // The head is moved off the middle of the play area first, so the landing is right only if
    // that offset is taken into account.
    player.MoveHeadTo({0.4f, 1.6f, -0.3f});
    player.TeleportTo({-0.5f, 0.8f, 4});
    player.Wait(1);
    EXPECT_THAT(player.feet(), Near(Vec3(-0.5f, 0.8f, 4), 0.02f));
    EXPECT_THAT(TakeJournal(), ElementsAre("blinked"));

    // Back to the floor first, so that the second teleport has to reach the ledge anew. The wall's
    // face is at z = 5, and the landing is expected 0.28 before it.
    player.TeleportTo({0, 0, 0});
    player.TeleportTo({0, 3, 5});
    EXPECT_THAT(player.feet(), Near(Vec3(0, 0.8f, 4.72f), 0.05f)) << "aimed at a wall, the arc comes down before it";
}

TEST_F(Locomotion, ATeleportStandsOnTheFloorUnderTheTipOrKeepsItsHeightOverNothing)
{
    Start(R"({ "template": "test/Block", "position": [3, 0.5, 0], "scale": [2, 1, 2] })");
    auto& teleporter = Find<HeightAdjustTeleport>();
    // The cases run in order, and each starts at the height that the last one left. The first
    // stands on the block at 1, the second finds nothing below and keeps that 1, the third comes
    // down to the floor, and the fourth keeps 0 although its tip is at -2.
    const std::pair<Vec3, float> cases[] = {
        {{3, 1.4f, 0}, 1}, {{100, 1.4f, 0}, 1}, {{0, 0.3f, 5}, 0}, {{-100, -2, 0}, 0}};
    for (const auto& [tip, height] : cases) {
        teleporter.ForceTeleport(tip);
        EXPECT_NEAR(PlayerRig::playArea()->position().y, height, 0.001f) << tip.x << " " << tip.y;
    }
}

TEST_F(Locomotion, APointTakesThePlayerToItselfUnlessAHandlerKnowsBetter)
{
    Start(R"({ "position": [2, 0, 3], "rotation": [0, 90, 0], "components": {
               "DestinationPoint": { "turnsPlayer": true }, "BoxCollider": { "size": [1, 0.02, 1] } } })");
    auto& teleporter = Find<DRELK_BasicTeleport>();
    Watch(teleporter.Teleported, "teleported");
    // The aim is 0.3 and 0.2 off the middle but still within the collider, and the player lands on
    // the middle, turned as the point is.
    player.TeleportTo({2.3f, 0, 2.8f});
    EXPECT_THAT(player.feet(), Near(Vec3(2, 0, 3), 0.02f));
    EXPECT_THAT(Find("Head").transform().forward(), Near(kRight, 0.01f));
    EXPECT_THAT(TakeJournal(), ElementsAre("teleported"));

    // The handler stays attached, but `once` lets it act on the first teleport only. The second
    // one to the same spot shows that the changed destination does not linger.
    teleporter.Teleporting.Add([&, once = true]() mutable {
        if (std::exchange(once, false))
            teleporter.SetActualTeleportDestination({-5, 0, 0}, {});
    });
    player.TeleportTo({});
    EXPECT_THAT(player.feet(), Near(Vec3(-5, 0, 0), 0.02f));
    player.TeleportTo({});
    EXPECT_THAT(player.feet(), Near(Vec3(), 0.05f));
}

TEST_F(Locomotion, NobodyTeleportsWithAHandThroughAWallOrWhileSliding)
{
    Start(kWall);
    Watch(Find<DRELK_BasicTeleport>().Teleported, "teleported");
    const auto& arc = Find<DRELK_BezierPointerRenderer>();

    // The hand is beyond the wall, which ends at z = 1.2, while the head is still in front of it.
    player.Reach({0, 1.2f, 1.3f});
    player.Press(Stick);
    player.Aim({0, 0, 4});
    EXPECT_FALSE(arc.isVisible());
    player.Release(Stick);

    player.Reach({0.2f, 1.2f, 0.3f});
    // The stick is set on the driver directly, so that it stays pushed while TeleportTo runs. The
    // empty push below lets go of it.
    ScriptedPlayer::driver().hands.left.stick = {0, -0.5f};
    player.TeleportTo({2, 0, 0});
    player.PushStick({}, 0);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // The same aim now works, so it was the slide that prevented the teleport before and not the
    // spot.
    player.Press(Stick);
    player.Aim({2, 0, 0});
    EXPECT_TRUE(arc.isVisible());
    player.Release(Stick);
    EXPECT_THAT(TakeJournal(), ElementsAre("teleported"));
}

TEST_F(Locomotion, ABeamUsesWhatItRestsOnAndClicksAButton)
{
    Start(R"({ "name": "Bell", "template": "test/Block", "position": [-2, 1, 4], "components": {
                 "DRELK_InteractableObject": { "isUsable": true, "pointerActivatesUse": true } } },
             { "position": [1, 1.5, 3], "scale": 0.001, "components": { "Canvas": {}, "Rectangle": { "size": [400, 200] }, "Image": {}, "Button": {} } })");
    auto& bell = Find<DRELK_InteractableObject>("Bell");
    Watch(bell.began(InteractionType::Use), "use");
    Watch(bell.ended(InteractionType::Use), "unuse");
    Watch(Find<Button>().clicked, "click");

    player.Aim(PositionOf("Bell"), Hand::Left);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    player.Press(Two, Hand::Left);
    player.Wait(0.2f);
    player.Aim({1, 1.5f, 3}, Hand::Left);
    player.Click(Trigger, Hand::Left);
    player.Aim(PositionOf("Bell"), Hand::Left);
    player.Release(Two, Hand::Left);
    // Aiming alone did nothing. With the beam on, resting on the bell uses it and leaving it ends
    // the use. Coming back uses it again, and switching the beam off ends that too.
    EXPECT_THAT(TakeJournal(), ElementsAre("use", "unuse", "click", "use", "unuse"));
}

TEST_F(Locomotion, QualityGivesWayToSlowFramesAndComesBack)
{
    Start(R"({ "components": { "AdaptiveQuality": {} } })");
    auto& quality = Find<AdaptiveQuality>();
    quality.Adapt(0.1f);
    EXPECT_EQ(quality.renderScale(), 1) << "one slow frame is no trend";
    for (int frame = 0; frame < 100; ++frame)
        quality.Adapt(0.02f);
    // The comparison is exact, so the scale has to settle on its lower end and not merely come
    // near it. A hundred frames of 0.02 make two seconds of slowness, and the thousand of 0.005
    // below make five seconds of recovery.
    EXPECT_EQ(quality.renderScale(), 0.7f);
    for (int frame = 0; frame < 1000; ++frame)
        quality.Adapt(0.005f);
    EXPECT_EQ(quality.renderScale(), 1);
}

}
}
