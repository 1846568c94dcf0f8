/*
 * Plays the Pumphouse room from arrival to exit with a scripted player, who walks, grabs and turns
 * things as a person would. The receivers are read once with a single mirror turned and again with
 * all three, and then the lamp, the way out and the arrival in the next place are checked. The
 * walks are legs of one route, so each starts where the last ended.
 */
#include "game/interaction/laser/LaserInteraction.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class Pumphouse : public GameTest {
protected:
    /// Walks up to it, and turns it by its wheel.
    void TurnMirror(std::string_view name, float degrees)
    {
        const Vec3 hub = Find(name).FindChild("Head/Wheel")->transform().position();
        ASSERT_TRUE(player.WalkTo(Horizontal(hub) + Vec3(0.4f, 0, -0.6f)));
        player.Grab(hub - kForward * 0.2f);
        // The hand must hold the wheel before the turn and drop clear of it afterwards, or the
        // walk that follows would drag the mirror round.
        player.Turn(hub, kUp, degrees);
        player.LetGo();
        player.Reach(player.feet() + kUp * 0.8f);
    }

    bool IsLit(std::string_view receiver)
    {
        return Find(receiver).GetComponentInChildren<LaserInteraction>()->isInteractionComplete();
    }
};

TEST_F(Pumphouse, IsSolvedByTurningItsMirrorsAndThenOpensTheWayOut)
{
    // The mirrors are the last of its puzzles.
    Boot("Pumphouse");
    EXPECT_EQ(Arrival(), "Pumphouse/Start");
    Travel("Pumphouse", "Lenses");

    // The mirrors click into place, so a hand need not be exact.
    TurnMirror("First mirror", 64);
    ASSERT_TRUE(player.WalkTo({0.8f, 0, 2.5f}));
    ASSERT_TRUE(player.WalkTo({0.8f, 0, 5.5f}));
    EXPECT_FALSE(IsLit("Red receiver"));
    EXPECT_FALSE(Find("Exit/Lamp/Lit").isActiveSelf());
    TurnMirror("West mirror", 41);
    TurnMirror("East mirror", -48);
    ASSERT_TRUE(player.WalkTo({1, 0, 4.5f}));
    player.Wait(1.5f);
    EXPECT_TRUE(IsLit("Red receiver"));
    EXPECT_TRUE(IsLit("Blue receiver"));

    // The lamp is read only after this further wait, 4.5 seconds after the walk from the last
    // mirror.
    player.Wait(3);
    EXPECT_TRUE(Find("Exit/Lamp/Lit").isActiveSelf());
    const Vec3 exit = Horizontal(Find("Exit/Threshold").transform().position());
    ASSERT_TRUE(player.WalkTo({2.15f, 0, 6}));
    ASSERT_TRUE(player.WalkTo({2.15f, 0, 9}));
    ASSERT_TRUE(player.WalkTo(exit - kForward * 2.5f));
    ASSERT_TRUE(player.WalkTo(exit - kForward * 0.1f, 5));
    EXPECT_EQ(Arrival(), "Foundry/Start");
}

}
}
