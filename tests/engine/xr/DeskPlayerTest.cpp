#include "engine/xr/desktop/DeskPlayer.h"
#include "engine/physics/RigidBody.h"
#include "engine/xr/Rig.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

/// A player who faces a ball through a large trigger, away from the origin and turned, with a table to their right.
class AtTheDesk : public EngineTest {
protected:
    // Level with the eye and 1.5 m in front of it, as the area stands at x = 10 and its turn of 90
    // degrees makes x the way ahead. The player's right is then -z, where the near face of the
    // wall is at -1.5.
    static constexpr Vec3 kBall{11.5f, 1.65f, 0};

    AtTheDesk()
    {
        engine();
        Rig::Get().SetDriver(player);
        Load(R"({ "name": "Area", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
              { "name": "Head", "components": { "PoseTracker": {} } },
              { "name": "Hand", "components": { "PoseTracker": { "device": "RightHand" },
                                                "SphereCollider": { "radius": 0.1, "trigger": true } } }] },
            { "name": "Zone", "position": [12, 1, 0], "components": { "BoxCollider": { "size": [3, 3, 3], "trigger": true } } },
            { "name": "Wall", "position": [10, 1, -2], "components": { "BoxCollider": { "size": [9, 9, 1] } } },
            { "name": "Ball", "position": [11.5, 1.65, 0],
              "components": { "SphereCollider": { "radius": 0.1 }, "RigidBody": { "gravity": false } } })");
        StepSeconds(0.5f);
    }

    // Press and release both come before the one step, so a click shorter than a frame has to
    // count.
    void Tap(DeskKey key)
    {
        player->input.Press(key);
        player->input.Release(key);
        Step();
    }

    void Turn(float degrees)
    {
        // Ten counts of the mouse make a degree, so 90 degrees are 900. The value is not cleared
        // here: the player uses it up in the step, or later steps would turn further.
        player->input.mouse.x = degrees * 10;
        Step();
    }

    /// Clicks, and does what the game would once the hand has closed.
    void TakeBall()
    {
        Tap(DeskKey::Grab);
        ASSERT_TRUE(StepUntil([&] { return grips(); }, 0.3f));
        // The hand stops at the near surface of the ball, its radius of 0.1 short of the centre,
        // at x = 11.4.
        EXPECT_THAT(hand(), Near(kBall - kRight * 0.1f, 0.02f));
        // Kinematic first, so that physics does not move the ball away from the hand it now hangs
        // on.
        Find<RigidBody>("Ball").setKinematic(true);
        Find("Ball").transform().SetParent(&Find("Hand").transform());
        // Time for the hand to come back from the ball to where it carries things.
        StepSeconds(1);
    }

    /// Where the ball was when the hand let go of it.
    Vec3 PutDown()
    {
        Vec3 ball;
        // While the hand grips, the comma stores the ball's place and yields false, so stepping
        // goes on. Once the grip is gone the left side ends it before another store, and the place
        // from the step before remains.
        EXPECT_TRUE(StepUntil([&] { return !grips() || (ball = Find("Ball").transform().position(), false); }, 0.5f));
        return ball;
    }

    Vec3 hand() { return Find("Hand").transform().position(); }
    bool grips() const { return Rig::Get().IsDown(Hand::Right, ControllerButton::Grip); }
    bool triggers() const { return Rig::Get().IsDown(Hand::Right, ControllerButton::Trigger); }

    // Made before the constructors' bodies run, so there is a player to hand to the Rig.
    std::shared_ptr<DeskPlayer> player = std::make_shared<DeskPlayer>();
};

TEST_F(AtTheDesk, OneClickTakesAThingAndTheNextPutsItDown)
{
    // The ball lies inside the Zone trigger, which must not hide it from the crosshair.
    EXPECT_TRUE(player->seesHandyThing());
    EXPECT_EQ(CountAllocations([&] { Step(); }), 0);

    TakeBall();
    EXPECT_TRUE(grips());
    EXPECT_FALSE(triggers());
    EXPECT_LT(Distance(hand(), Find("Head").transform().position()), 0.6f);

    Turn(90);
    Tap(DeskKey::Grab);
    // After the turn the wall's face is ahead at z = -1.5, and a ball of radius 0.1 that touches
    // it has its centre at -1.4.
    EXPECT_NEAR(PutDown().z, -1.4f, 0.02f) << "the ball, not the hand, is put there";
    // Taken from the step before the release: the ball is set down nearly at rest, not thrown.
    EXPECT_LT(Length(Rig::Get().previous(Hand::Right).velocity), 0.1f);
}

TEST_F(AtTheDesk, WithAThingInHandTheCrosshairMarksASocketInReachButNotAWall)
{
    TakeBall();
    Load(R"({ "name": "Socket", "position": [10, 1.65, -1],
              "components": { "SphereCollider": { "radius": 0.08, "trigger": true } } })");
    Turn(90);
    EXPECT_TRUE(player->seesHandyThing());

    // With the socket gone the same line of sight ends on the wall. A ball can be put down there
    // too, but it is not marked.
    Find("Socket").SetActive(false);
    Step();
    EXPECT_FALSE(player->seesHandyThing()) << "the crosshair is on the wall behind";
}

TEST_F(AtTheDesk, AThingGivenToTheOpenHandIsNotTakenIntoASocket)
{
    // The game hangs the ball below the open hand, as the belt does with a tool.
    Find<RigidBody>("Ball").setKinematic(true);
    Find("Ball").transform().SetParent(&Find("Hand").transform());
    Find("Ball").transform().setLocalPosition({0, -0.05f, 0.1f});
    Load(R"({ "name": "Socket", "layer": "Ignore Raycast", "position": [10, 1.65, -1],
              "components": { "SphereCollider": { "radius": 0.08, "trigger": true } } })");
    Turn(90);
    // The ball is a child of the hand, but the grip is not down, so the hand does not count as
    // carrying and a socket is no target.
    EXPECT_FALSE(player->seesHandyThing());

    Tap(DeskKey::Grab);
    EXPECT_FALSE(StepUntil([&] { return grips(); }, 0.5f)) << "the hand closed on the socket";
}

TEST_F(AtTheDesk, TheCrosshairTellsAThingOutOfReachFromOneInReach)
{
    // From x = 7 the ball is beyond reach, and from x = 10 it is 1.5 m away and within it. The two
    // answers exclude each other here.
    Find("Area").transform().setPosition({7, 0, 0});
    Step();
    EXPECT_FALSE(player->seesHandyThing());
    EXPECT_TRUE(player->seesThingOutOfReach()) << "the ball is 4.5 m away";

    Find("Area").transform().setPosition({10, 0, 0});
    Step();
    EXPECT_TRUE(player->seesHandyThing());
    EXPECT_FALSE(player->seesThingOutOfReach());
}

TEST_F(AtTheDesk, TheWristTurnsFinelyAndSaysByHowMuchWhileItIsTurned)
{
    EXPECT_FALSE(player->wristTurn());
    player->input.Press(DeskKey::TurnWrist);
    player->input.mouse = {100, -40};
    Step();
    ASSERT_TRUE(player->wristTurn());
    // The wrist turns 0.15 degrees a count: 100 counts give 15 and -40 give -6. There is a value
    // only while the key is down.
    EXPECT_NEAR(player->wristTurn()->x, 15, 0.01f) << "the roll, in degrees";
    EXPECT_NEAR(player->wristTurn()->y, -6, 0.01f) << "the tilt";
    player->input.Release(DeskKey::TurnWrist);
    Step();
    EXPECT_FALSE(player->wristTurn());
}

TEST_F(AtTheDesk, AThingHeldByItsEdgeIsPutIntoASocketRightInside)
{
    Load(
        R"({ "name": "Socket", "position": [10, 1.65, -1.2], "components": { "SphereCollider": { "radius": 0.06, "trigger": true } } })");
    TakeBall();
    Turn(90);
    Tap(DeskKey::Grab);
    // The hand holds the ball 0.1 from its centre, so bringing the hand to the socket instead of
    // the ball would miss by more than the 0.03 allowed.
    EXPECT_LT(Distance(PutDown(), Vec3(10, 1.65f, -1.2f)), 0.03f);
}

TEST_F(AtTheDesk, AThingIsPutDownTurnedAsItWasHeld)
{
    Load(
        R"({ "name": "Socket", "position": [10, 1.65, -1.2], "components": { "SphereCollider": { "radius": 0.06, "trigger": true } } })");
    TakeBall();
    Turn(90);
    // The ball has to have stopped turning with the view before its rotation is taken for
    // comparison.
    StepSeconds(1);
    const Quat held = Find("Ball").transform().rotation();
    Tap(DeskKey::Grab);
    Quat put;
    // Keeps the last rotation before the release, in the same way as PutDown does for the place.
    EXPECT_TRUE(StepUntil([&] { return !grips() || (put = Find("Ball").transform().rotation(), false); }, 0.5f));
    EXPECT_LT(Angle(held, put), 1) << "it is not tipped over on its way";
}

TEST_F(AtTheDesk, AHeldButtonDragsAndTheWheelSetsTheDepth)
{
    player->input.Press(DeskKey::Grab);
    StepSeconds(0.5f);
    player->input.wheel = -5;
    StepSeconds(0.5f);
    EXPECT_TRUE(grips());
    // A notch of the wheel is 0.08 m, so five towards the player add 0.4 to the 0.1 at which the
    // hand took hold. Each notch counts once, however many steps follow.
    EXPECT_THAT(hand(), Near(kBall - kRight * 0.5f, 0.02f));

    // After a long press the release itself opens the hand, where a click would have left it
    // closed.
    player->input.Release(DeskKey::Grab);
    Step();
    EXPECT_FALSE(grips());
}

TEST_F(AtTheDesk, TheWheelTakesWhatIsCarriedFurtherOutBesideTheCrosshairRatherThanInFrontOfIt)
{
    TakeBall();
    const Vec3 eye = Find("Head").transform().position();
    const Vec3 before = hand() - eye;
    player->input.wheel = 3;
    StepSeconds(0.5f);
    const Vec3 after = hand() - eye;
    EXPECT_LT(Angle(before, after), 1) << "it left its line from the eye";
    // Three notches of 0.08 m, measured along the line from the eye, which must keep its
    // direction.
    EXPECT_NEAR(Length(after) - Length(before), 0.24f, 0.02f);
}

TEST_F(AtTheDesk, AClickOnNothingPullsTheTriggerAtTheCrosshair)
{
    Turn(90);
    StepSeconds(0.5f);
    Tap(DeskKey::Grab);
    EXPECT_TRUE(triggers());
    EXPECT_FALSE(grips());

    // The hand is beside the line of sight, so it has to be angled for its beam to meet the wall
    // at the point under the crosshair.
    const Ray beam{hand(), Find("Hand").transform().forward()};
    EXPECT_THAT(Physics::Raycast(beam)->point, Near(Vec3(10, 1.65f, -1.5f), 0.01f));
}

TEST_F(AtTheDesk, AClickToUseWaitsUntilTheHandIsThere)
{
    Tap(DeskKey::Use);
    ASSERT_TRUE(StepUntil([&] { return triggers(); }, 0.3f));
    // The trigger must not be down before the hand has reached the ball's surface, or the game
    // would see it pulled in empty air.
    EXPECT_THAT(hand(), Near(kBall - kRight * 0.1f, 0.02f));
    Step(2);
    EXPECT_FALSE(triggers());
}

TEST_F(AtTheDesk, AHandIsLeftHoldingAndThenThrows)
{
    TakeBall();
    const Vec3 left = hand();
    Tap(DeskKey::SwapHands);
    Turn(30);
    StepSeconds(1);
    EXPECT_TRUE(grips());
    // Only the view and the other hand follow the mouse now; the one left behind keeps its place
    // in the world.
    EXPECT_THAT(hand(), Near(left, 0.001f));

    Turn(-30);
    Tap(DeskKey::SwapHands);
    Tap(DeskKey::Throw);
    ASSERT_TRUE(StepUntil([&] { return !grips(); }, 0.5f));
    // Controller velocities are in the play area's axes, so ahead is z here although the player
    // faces x in the world.
    EXPECT_GT(Rig::Get().controller(Hand::Right).velocity.z, 5);
}

TEST_F(AtTheDesk, AHandOpensWhenTheGameTakesItsThingAway)
{
    TakeBall();
    Find("Ball").Destroy();
    EXPECT_TRUE(StepUntil([&] { return !grips(); }, 1));
}

TEST_F(AtTheDesk, AHandOpensWhenTheGameTakesItsThingToTheBelt)
{
    TakeBall();
    Find("Ball").transform().SetParent(&Find("Area").transform());
    Find("Ball").transform().setLocalPosition({0.25f, 1.05f, 0.3f});
    // The ball still exists, at about (10.3, 1.05, -0.25), but is no longer a child of the hand,
    // and that has to be enough to open it.
    EXPECT_TRUE(StepUntil([&] { return !grips(); }, 1));
}

/// The player at the origin of an unturned play area, before the things that a test puts there.
class InFrontOf : public EngineTest {
protected:
    // The things are one or more JSON objects separated by commas, as they are pasted in behind
    // the play area.
    explicit InFrontOf(std::string_view things)
    {
        engine();
        Rig::Get().SetDriver(player);
        Load(std::string(R"({ "name": "Area", "children": [
              { "name": "Head", "components": { "PoseTracker": {} } },
              { "name": "Hand", "components": { "PoseTracker": { "device": "RightHand" },
                                                "SphereCollider": { "radius": 0.05, "trigger": true } } }] }, )") +
             std::string(things));
        StepSeconds(0.5f);
    }

    std::shared_ptr<DeskPlayer> player = std::make_shared<DeskPlayer>();
};

/// A thin tool that hangs in front of its board, as on a rack.
class AtTheRack : public InFrontOf {
protected:
    // The tool is 3 cm wide, and its back at z = 1.425 is some 6 cm in front of the board's face
    // at 1.4875.
    AtTheRack()
        : InFrontOf(
              R"({ "name": "Board", "position": [0, 1.65, 1.5], "components": { "BoxCollider": { "size": [0.46, 0.34, 0.025] } } },
            { "name": "Tool", "position": [0, 1.6, 1.4],
              "components": { "BoxCollider": { "size": [0.03, 0.13, 0.05] }, "RigidBody": { "kinematic": true } } })")
    {}
};

TEST_F(AtTheRack, ACrosshairJustBesideAThinThingReachesForItAndNotTheBoard)
{
    // Aimed 2 cm to the right of the tool's edge, at the board behind it.
    player->input.mouse.x = Degrees(std::atan(0.035f / 1.4f)) * 10;
    Step();
    EXPECT_TRUE(player->seesHandyThing());

    player->input.Press(DeskKey::Grab);
    player->input.Release(DeskKey::Grab);
    ASSERT_TRUE(StepUntil([&] { return Rig::Get().IsDown(Hand::Right, ControllerButton::Grip); }, 0.3f));
    const Vec3 hand = Find("Hand").transform().position();
    EXPECT_LT(Distance(Find<Collider>("Tool").ClosestPoint(hand), hand), 0.04f);
    // Between the two depths: a hand that went to the board would be at about 1.49.
    EXPECT_LT(hand.z, 1.43f);
}

TEST_F(AtTheRack, AFixedBoardAloneIsStillHandyButFarFromTheTool)
{
    // 15 cm to the side is still on the board, which reaches 23 cm, but too far from the tool to
    // be drawn to it.
    player->input.mouse.x = Degrees(std::atan(0.15f / 1.5f)) * 10;
    Step();
    EXPECT_TRUE(player->seesHandyThing());
    player->input.Press(DeskKey::Grab);
    player->input.Release(DeskKey::Grab);
    ASSERT_TRUE(StepUntil([&] { return Rig::Get().IsDown(Hand::Right, ControllerButton::Grip); }, 0.3f));
    EXPECT_NEAR(Find("Hand").transform().position().z, 1.49f, 0.02f);
}

/// A cabinet's carcass and the thin wall beside its drawer, as one fixed thing.
class AtACabinet : public InFrontOf {
protected:
    // The upper box is 3 cm wide and level with the eye, from 1.55 to 1.75 m. Both boxes belong to
    // one object without a body, so the thin one must not be judged alone as the tool on the rack
    // is.
    AtACabinet()
        : InFrontOf(R"({ "name": "Cabinet", "position": [0, 1, 1.2],
              "components": { "BoxCollider": [{ "centre": [0, -0.3, 0], "size": [0.7, 0.58, 0.5] },
                                               { "centre": [0, 0.65, 0], "size": [0.03, 0.2, 0.5] }] } })")
    {}
};

TEST_F(AtACabinet, ItsThinSideIsPartOfTheCabinetAndNoHandle)
{
    EXPECT_FALSE(player->seesHandyThing()) << "the crosshair is on the thin wall";
}

/// The player on a lift's plate, with a crate on a lift of its own in front of them.
class OnALift : public InFrontOf {
protected:
    // The top of the plate is at height 0, under the player. The lever has a collider but no body
    // of its own, so it moves as part of the plate.
    OnALift()
        : InFrontOf(R"({ "name": "Plate", "position": [0, -0.05, 0],
              "components": { "BoxCollider": { "size": [1.8, 0.1, 1.8] }, "RigidBody": { "kinematic": true } },
              "children": [{ "name": "Lever", "position": [0, 1.35, 0.7],
                             "components": { "BoxCollider": { "size": [0.07, 0.15, 0.07] } } }] },
            { "name": "Crate", "position": [0, 0.2, 1.2],
              "components": { "BoxCollider": { "size": [0.4, 0.4, 0.4] }, "RigidBody": { "kinematic": true } } })")
    {}

    /// Straight ahead, down by as much as that place lies below the eye.
    void LookAt(Vec3 place)
    {
        const Vec3 to = place - Find("Head").transform().position();
        const float down = Degrees(std::atan2(-to.y, Length(Horizontal(to))));
        // The mouse moves the view by a difference, so the last angle is remembered. From 73.1
        // degrees down at the plate to 46.2 at the crate is -26.9 degrees, or about -269 counts.
        player->input.mouse.y = (down - std::exchange(_down, down)) * 10;
        Step();
    }

    float _down = 0;
};

TEST_F(OnALift, WhatThePlayerStandsOnIsFloorButALeverOnItOrAThingThatMovesBesideItIsHandy)
{
    LookAt({0, 0, 0.5f});
    EXPECT_FALSE(player->seesHandyThing()) << "the plate underfoot was offered to the hand";
    LookAt({0, 0.4f, 1.2f});
    EXPECT_TRUE(player->seesHandyThing());
    LookAt({0, 1.3f, 0.7f});
    EXPECT_TRUE(player->seesHandyThing()) << "the lever that rides on the plate was taken for floor";
}
}
}
