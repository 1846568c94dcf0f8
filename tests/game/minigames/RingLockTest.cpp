/*
 * Works a single ring lock on a bench by small pushes and rolls of the held tool. How far the hand
 * has moved in since the trigger was pressed picks the ring, and rolling the hand turns that ring.
 * The setup leaves the trigger held, so each test begins with the lock open and the front ring
 * selected.
 */
#include "game/minigames/LockGamePacMan.h"
#include "support/GameTest.h"

namespace qel {
namespace {

// Must match the position of "Lock" in the bundle below, since aiming and pushing are measured
// against it.
constexpr Vec3 kLock(0, 1.3f, 1.2f);

class RingLock : public GameTest {
protected:
    /// The player holds the tool half a metre from a lock that faces it, and works it.
    void SetUp() override
    {
        ShipBundle("Bench", R"(
            { "name": "Tool", "template": "common/multitool/MultiTool", "position": [0.2, 1.2, 0.4], "components": { "RigidBody": { "kinematic": true } } },
            { "name": "Lock", "template": "common/minigames/RingLock", "position": [0, 1.3, 1.2], "rotation": [0, 180, 0] })");
        Boot("Bench");
        player.Grab({0.2f, 1.2f, 0.4f});
        player.Reach({0.05f, 1.25f, 0.7f});
        player.Aim(kLock);
        player.Press(ControllerButton::Trigger);
        player.Wait(0.2f);
    }

    LockGamePacMan& lock() { return Find<LockGamePacMan>("Lock"); }
    float Angle(int ring) { return lock().sections()[ring]._angle; }

    void Roll(float degrees)
    {
        const Pose hand = player.handPose();
        // Turning about the hand's own forward axis changes its roll alone, so neither the aim nor
        // the depth moves.
        player.Turn(hand.position, hand.rotation * kForward, degrees, ScriptedPlayer::kMainHand, 0.1f);
        player.Wait(0.05f);
    }

    void Push(float metres)
    {
        const Pose hand = player.handPose();
        // Positive goes toward the lock and negative away from it.
        player.Reach(hand.position + Normalised(kLock - hand.position) * metres, ScriptedPlayer::kMainHand, 0.2f);
        player.Wait(0.05f);
    }
};

TEST_F(RingLock, PushingInPicksARingFurtherBackAndPullingOutKeepsTheFirst)
{
    EXPECT_EQ(lock().selectedSection(), 0);
    Push(-0.1f);
    EXPECT_EQ(lock().selectedSection(), 0);
    // Rings are a tenth apart. From -0.1 this push ends at 0.25, in the third tenth, and the pull
    // after it ends at 0.15, in the second.
    Push(0.35f);
    EXPECT_EQ(lock().selectedSection(), 2);
    Push(-0.1f);
    EXPECT_EQ(lock().selectedSection(), 1);

    player.Release(ControllerButton::Trigger);
    player.Wait(0.2f);
    EXPECT_EQ(lock().selectedSection(), -1);
    EXPECT_FALSE(Find("Lock/LockSectionRoot").isActiveSelf());
}

TEST_F(RingLock, ASmallRollTurnsNothingUntilItAddsUpAndThenTurnsByAllOfIt)
{
    const float start = Angle(0);
    Roll(1.5f);
    EXPECT_FLOAT_EQ(Angle(0), start);
    // Together the rolls make three degrees. What is left after the turn is less than one and
    // waits for more.
    Roll(1.5f);
    // It turned as the roll passed two degrees, by all of it so far.
    EXPECT_GE(std::abs(Angle(0) - start), 2);
    EXPECT_LT(std::abs(Angle(0) - start), 3);
    EXPECT_FLOAT_EQ(Angle(1), 250) << "only the selected ring turns";
}

TEST_F(RingLock, ARingSitsWithinTenDegreesOfItsMarkAndLeavesItBeyond)
{
    // The first ring starts at 130 degrees from its mark. Find which way brings it closer.
    Roll(20);
    // Twenty degrees leave the ring either 110 or 150 from its mark, so being under 130 means that
    // this was the right way.
    const float toward = std::abs(DeltaAngle(Angle(0), 0)) < 130 ? 20.f : -20.f;
    // Steps of five cannot jump over the ten degrees on either side of the mark, and forty of them
    // make 200 degrees, more than the 150 needed at worst.
    for (int step = 0; step < 40 && !lock().sections()[0]._solved; ++step)
        Roll(toward / 4);
    ASSERT_TRUE(lock().sections()[0]._solved);
    EXPECT_LT(std::abs(DeltaAngle(Angle(0), 0)), 10);
    // Only the shown ring snaps to 0. The angle behind it keeps its true value, from which the
    // next roll goes on.
    EXPECT_NEAR(Find("Lock/LockSectionRoot").child(1).transform().localEulerAngles().z, 0, 0.01f)
        << "snapped to the mark";

    // Solved at 8 degrees short, another 20 the same way leaves the ring 12 past its mark.
    Roll(toward);
    EXPECT_FALSE(lock().sections()[0]._solved);
}

}
}
