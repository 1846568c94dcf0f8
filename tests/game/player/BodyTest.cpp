/*
 * Puts the player's body collider and rigid body through small scenes and a few whole levels. The
 * fixture ships a level named Yard with whatever objects a case lists, boots it and reaches the
 * VaskBodyPhysics in it. A case then moves the head, the play area or the scenery, lets the engine
 * step, and reads back the collider's centre, gravity or the height and place of the feet.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/player/VaskBodyPhysics.h"
#include "support/Allocations.h"
#include "support/GameTest.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {
namespace {

class PlayerBody : public GameTest {
protected:
    void BootWith(std::string_view objects = {})
    {
        ShipBundle("Yard", objects);
        Boot("Yard");
    }

    VaskBodyPhysics& body() { return Find<VaskBodyPhysics>(); }

    // Writes the head's pose straight into the driver, so the body gets a single step to follow
    // it, with no walk in between.
    Vec3 CentreWithHeadAt(Vec3 position)
    {
        player.driver().head.pose = {position, {}};
        Step();
        return Horizontal(body().bodyCollider()->centre());
    }
};

TEST_F(PlayerBody, FollowsTheHeadOnALeash)
{
    BootWith();
    // One body takes these positions in turn. A head 0.25 m forward leaves the centre at the
    // origin; at 0.5 m the centre follows to 0.2, which is 0.3 m short of the head.
    EXPECT_THAT(CentreWithHeadAt({0, 1.6f, 0.25f}), Near(Vec3()));
    EXPECT_THAT(CentreWithHeadAt({0, 1.6f, 0.5f}), Near(Vec3(0, 0, 0.2f)));
    EXPECT_THAT(CentreWithHeadAt({0, 1.6f, -0.8f}), Near(Vec3(0, 0, -0.1f)));
    EXPECT_THAT(CentreWithHeadAt({0, 0.1f, -0.8f}), Near(Vec3(0, 0, -0.31f)));
    EXPECT_EQ(body().bodyCollider()->height(), body().bodyCollider()->radius());
}

TEST_F(PlayerBody, GetsItsGravityBackAfterAWaitThatEndsOrIsCutShort)
{
    BootWith();
    body().PerformPhysicsWait();
    // Five steps still fall within the wait and the sixth ends it, so these two counts pin its
    // length in frames.
    Step(5);
    EXPECT_FALSE(body().GetRigidbody()->usesGravity());
    Step();
    EXPECT_TRUE(body().GetRigidbody()->usesGravity());

    body().PerformPhysicsWait();
    PlayerRig::playArea()->Translate({3, 2, 0});
    // The pause cuts the wait short, so gravity is back after one step instead of six. That single
    // step is no time for a fall of 2 m, so feet at height 0 mean the body was set down.
    body().PhysicsPause();
    Step();
    EXPECT_TRUE(body().GetRigidbody()->usesGravity());
    EXPECT_THAT(player.feet(), Near(Vec3(3, 0, 0), 0.01f));
}

TEST_F(PlayerBody, NeitherFallsWhileALevelLoadsNorFloatsOnceItHas)
{
    ShipBundle("Yard");
    Launch("Yard");
    float lowest = 0;
    const auto arrived = [&] {
        // Runs at every poll, so lowest covers the whole load and not just its end. The rig may
        // not be there yet at first.
        if (PlayerRig::loaded())
            lowest = std::min(lowest, player.feet().y);
        return StageCheckpoint::currentCheckpoint() && !LoadGameScene::instance()->isBusy() && tint().a == 0;
    };
    ASSERT_TRUE(StepUntil(arrived, 40));
    StageCheckpoint::currentCheckpoint()->JumpToCheckpoint(false);
    Step();
    ASSERT_TRUE(StepUntil(arrived, 40));
    EXPECT_GT(lowest, -0.05f);
    EXPECT_TRUE(body().GetRigidbody()->usesGravity());
}

TEST_F(PlayerBody, AFallBringsTheHeadBackOverWhereTheBodyLastStood)
{
    BootWith();
    ASSERT_TRUE(player.WalkTo({2, 0, 2}));
    const Vec3 stood = player.feet();

    // Leaning over the way ahead, as through a wall, leaves the body where it stands.
    player.MoveHeadTo(stood + Normalised(Vec3(1, 0, 1)) * 0.25f + kUp * 1.6f);
    player.Wait(0.5f);
    PlayerRig::playArea()->Translate({0, -20, 0});
    Step(2);
    EXPECT_THAT(player.feet(), Near(stood, 0.05f));
}

TEST_F(PlayerBody, PassesThroughTheOutsideWorldBehindTheDoorway)
{
    BootWith(R"({ "template": "common/scenery/Masonry", "position": [0, 1, 2], "scale": [4, 2, 0.2] },
                { "template": "common/scenery/Masonry", "layer": "PortalSwitcher", "position": [0, -0.5, 0], "scale": [20, 1, 20] })");
    EXPECT_FALSE(player.WalkTo({0, 0, 4}, 3));
    body().setInsideKorvel(true);
    EXPECT_TRUE(player.WalkTo({0, 0, 4}, 5));
}

TEST_F(PlayerBody, IgnoresAnObjectOnlyWhileItIsHeld)
{
    BootWith(R"({ "name": "Brick", "template": "common/scenery/Masonry", "position": [0.3, 1.2, 0.5], "scale": 0.1,
                  "components": { "RigidBody": { "gravity": false }, "DRELK_InteractableObject": {} } })");
    const auto ignored = [&] { return Physics::IsCollisionIgnored(*body().bodyCollider(), Find<Collider>("Brick")); };
    player.Grab({0.3f, 1.2f, 0.5f});
    EXPECT_TRUE(ignored());
    player.LetGo();
    EXPECT_FALSE(ignored());
}

TEST_F(PlayerBody, RidesALiftUntilItStepsOff)
{
    BootWith(
        R"({ "name": "Lift", "position": [0, 0, 0.1], "components": { "Lift": {}, "BoxCollider": { "trigger": true } } })");
    // The player starts inside the lift's trigger, so one step carries the feet along. From z 3
    // the same move must leave them alone.
    Find("Lift").transform().Translate({0.2f, 0, 0});
    Step();
    EXPECT_THAT(player.feet(), Near(Vec3(0.2f, 0, 0), 0.01f));

    ASSERT_TRUE(player.WalkTo({0, 0, 3}));
    const Vec3 ashore = player.feet();
    Find("Lift").transform().Translate({0.2f, 0, 0});
    Step();
    EXPECT_THAT(player.feet(), Near(ashore, 0.01f));
}

TEST_F(PlayerBody, IsKeptOutOfTheSeaByTheRailings)
{
    for (const char* level : {"Frontend", "Harbour"}) {
        Boot(level);
        for (const Vec3& sea : {Vec3(-12, 0, 0), Vec3(0, 0, -20)}) {
            EXPECT_FALSE(player.WalkTo(sea, 10));
            EXPECT_NEAR(player.feet().y, 0, 0.1f) << level;
        }
        // Code that runs per frame in these levels may not allocate once the level is up, or this
        // count is no longer zero.
        EXPECT_EQ(CountAllocations([&] { Step(72); }), 0) << level;
        Quit();
    }
}

}
}
