/*
 * Solves the three pumphouse puzzles with a scripted player who walks, grabs and turns as a real
 * one would. Each puzzle has one method that plays it from walking up to it to its lit lamp, with
 * a mistake on the way in the floor grid and the memory game. Three tests run these methods
 * singly, and the last runs them all in one session to see the station come back to life. Success
 * is read from "Lit" children, from flags and counters in GameState and from the puzzles
 * themselves.
 */
#include "engine/render/lighting/Light.h"
#include "engine/scene/Scenes.h"
#include "game/core/state/GameState.h"
#include "game/minigames/LockGamePacMan.h"
#include "game/minigames/SimonSaysGame.h"
#include "support/GameTest.h"
#include "support/MemoryGame.h"

namespace qel {
namespace {

class PumphousePuzzles : public GameTest {
protected:
    void SetUp() override
    {
        Boot("Pumphouse");
        ASSERT_EQ(Arrival(), "Pumphouse/Start");
    }

    // A lamp counts as lit when its "Lit" child is switched on, so the child must exist under
    // whatever is asked about.
    bool IsLit(std::string_view lamp) { return Find(lamp).FindChild("Lit")->isActiveSelf(); }

    int Failures(std::string_view counter) { return GameState::instance()->Get(counter, 0).counter(); }

    // The ring lock

    void SolveRingLock()
    {
        ASSERT_TRUE(player.WalkTo({-1.4f, 0, -1.2f}));
        player.Grab(Find("Ring lock/Multi-tool").transform().position());
        // Brings the tool in front of the body before walking on. It stays in the hand to the end
        // of this method.
        player.Reach(player.feet() + Vec3(0, 1.2f, 0.2f));

        const Vec3 lock = Find("Ring lock/Lock").transform().position();
        ASSERT_TRUE(player.WalkTo({-2.5f, 0, -1.5f}));
        player.Reach(lock + Vec3(0.1f, -0.15f, 0.6f));
        player.Aim(lock);
        // The trigger stays pressed through all three rings, since letting go closes the lock.
        player.Press(ControllerButton::Trigger);
        player.Wait(0.3f);
        ASSERT_TRUE(Find("Ring lock/Lock/LockSectionRoot").isActiveSelf());

        const std::vector<Transform*> rings = Rings();
        ASSERT_EQ(rings.size(), 3u);
        const Vec3 start = player.handPose().position;
        // Depth is measured along this line from where the hand was as the lock opened, so start
        // is taken before the first reach.
        const Vec3 in = Normalised(lock - start);
        for (int ring = 0; ring < 3; ++ring) {
            // Each ring further back is a tenth of a metre further in.
            player.Reach(start + in * (0.1f * float(ring) + 0.05f), ScriptedPlayer::kMainHand, 0.4f);
            player.Wait(0.1f);
            RollUp(*rings[ring]);
            EXPECT_TRUE(rings[ring]->object().FindChild("Lit")->isActiveSelf()) << "ring " << ring;
        }
        // Asked again at the end, because rolling a later ring must not turn one that is already
        // on its mark.
        EXPECT_TRUE(std::ranges::all_of(
            rings, [](Transform* ring) { return ring->object().FindChild("Lit")->isActiveSelf(); }));

        // The solved lock gets time to finish while the trigger is still held.
        player.Wait(2.5f);
        player.Release(ControllerButton::Trigger);
        player.Wait(1);
        EXPECT_TRUE(Find<LockGamePacMan>("Ring lock/Lock").isInteractionComplete());
        EXPECT_FALSE(Find("Ring lock/Lock/LockSectionRoot").isActiveSelf());
        EXPECT_TRUE(IsLit("Ring lock/Lamp"));
    }

    void CrossFloorGrid()
    {
        // Keeps the x the player already has, so the crossing can begin from the arrival point or
        // from where another puzzle ended.
        ASSERT_TRUE(player.WalkTo({player.feet().x, 0, -0.6f}));
        ASSERT_TRUE(player.WalkTo({1, 0, -0.6f}));
        ASSERT_TRUE(player.WalkTo({2, 0, -2.2f}));
        ASSERT_TRUE(player.WalkTo(Tile("B1") - kForward * 0.7f));

        // Off the path at the second tile: the walk starts again, and the lamp says so.
        WalkOver({"B1", "B2", "A2"});
        player.Wait(0.3f);
        EXPECT_TRUE(IsLit("Floor grid/Fail lamp"));
        EXPECT_TRUE(GameState::instance()->Get("PumphouseFloorFailed", false).flag());
        // A wrong step puts out the tiles already gained, so B1 has to be walked again too.
        EXPECT_FALSE(Find("Floor grid/Tile B1/Lit").isActiveSelf());

        // Steps off the grid in front of column A and comes round to B1, touching no tile on the
        // way to the new start.
        ASSERT_TRUE(player.WalkTo(Tile("A1") - kForward * 0.7f, 6));
        ASSERT_TRUE(player.WalkTo(Tile("B1") - kForward * 0.7f, 6));
        WalkOver({"B1"});
        // The first right tile is enough to put the fail lamp out.
        EXPECT_FALSE(IsLit("Floor grid/Fail lamp"));
        WalkOver({"B2", "C2", "C3", "B3", "B4"});
        player.Wait(0.3f);
        EXPECT_TRUE(IsLit("Floor grid/Done lamp"));
        EXPECT_TRUE(GameState::instance()->Get("PumphouseFloorCrossed", false).flag());
        EXPECT_TRUE(Find("Floor grid/Tile B4/Lit").isActiveSelf());
    }

    void WinMemoryGame()
    {
        ASSERT_TRUE(player.WalkTo({-2, 0, 0.5f}));
        ASSERT_TRUE(player.WalkTo({-5.3f, 0, 0.5f}));
        player.LookAt(Find("Memory game/Board").transform().position());

        for (int round = 0; round < 3; ++round) {
            std::vector<int> sequence = WatchMemorySequence(player);
            // The rounds are 2, 3 and 4 controls long.
            ASSERT_EQ(sequence.size(), size_t(round + 2)) << "round " << round;
            if (round == 1) {
                // The second switch first is out of turn.
                Throw(sequence[1]);
                ASSERT_TRUE(StepUntil([&] { return IsLit("Memory game/Wrong lamp"); }, 2));
                EXPECT_EQ(Failures("PumphouseMemoryFailures"), 1);
                // Watching inside the ASSERT is part of the play: the repeat has to run through
                // before the switches are thrown again.
                ASSERT_EQ(WatchMemorySequence(player), sequence) << "the round is shown again";
            }
            for (int control : sequence)
                Throw(control);
            player.Wait(0.5f);
        }
        player.Wait(1.5f);
        EXPECT_TRUE(Find<SimonSaysGame>("Memory game/Game").isInteractionComplete());
        EXPECT_TRUE(IsLit("Memory game/Done lamp"));
        // Still the one failure made on purpose, so no right throw was counted as wrong.
        EXPECT_EQ(Failures("PumphouseMemoryFailures"), 1);
    }

    /// The rings as the lock shows them, the front one first.
    std::vector<Transform*> Rings()
    {
        std::vector<Transform*> rings;
        // Having a "Lit" child is what marks a ring. SolveRingLock() reaches deeper for each one,
        // so the children must be ordered from front to back.
        for (Object& child : Find("Ring lock/Lock/LockSectionRoot").children())
            if (child.FindChild("Lit"))
                rings.push_back(&child.transform());
        return rings;
    }

    /// Rolls the tool, a little at a time, until the ring's notch stands at the top of the lock.
    void RollUp(const Transform& ring)
    {
        const Transform& lock = Find("Ring lock/Lock").transform();
        const auto offset = [&] { return SignedAngle(lock.up(), ring.up(), lock.forward()); };
        // The way to roll is found by trying. From 40 degrees off, a step the wrong way gives 48,
        // which is more than 41, and the next step goes by -8. The one degree of slack keeps small
        // shakes from reversing it.
        float step = 8;
        // The 80 tries only bound the search, and the caller checks whether the ring lit.
        for (int tries = 0; tries < 80 && !ring.object().FindChild("Lit")->isActiveSelf(); ++tries) {
            const float before = std::abs(offset());
            player.Turn(player.handPose().position, player.handPose().rotation * kForward, step,
                        ScriptedPlayer::kMainHand, 0.1f);
            player.Wait(0.05f);
            if (std::abs(offset()) > before + 1)
                step = -step;
        }
    }

    // The memory game

    void Throw(int index)
    {
        const Transform& lever = MemoryLever(index);
        // Grips the lever 0.17 below its pivot, swings it past its end and then moves the hand
        // aside, clear of the next throw.
        player.Grab(lever.TransformPoint({0, -0.17f, 0}));
        player.Turn(lever.position(), lever.right(), 110);
        player.LetGo();
        player.Reach(player.handPose().position + kRight * 0.25f);
    }

    // The floor grid

    Vec3 Tile(std::string_view name)
    {
        return Horizontal(Find("Floor grid/Tile " + std::string(name)).transform().position());
    }

    void WalkOver(std::initializer_list<std::string_view> tiles)
    {
        // Walks to the middle of each tile in turn, so tiles that follow each other should be
        // neighbours, or others would be stepped on between them.
        for (std::string_view tile : tiles)
            ASSERT_TRUE(player.WalkTo(Tile(tile), 6)) << tile;
    }
};

TEST_F(PumphousePuzzles, TheRingLockOpensToTheMultiToolOnceEachRingIsTurnedToItsMark)
{
    SolveRingLock();
}

TEST_F(PumphousePuzzles, TheFloorGridIsCrossedByItsPathAfterAWrongStep)
{
    CrossFloorGrid();
}

TEST_F(PumphousePuzzles, TheMemoryGameIsWonByRepeatingEachRoundAfterAFailedOne)
{
    WinMemoryGame();
}

TEST_F(PumphousePuzzles, TheStationWorksAgainOnceAllThreeAreSolved)
{
    EXPECT_TRUE(Find("Station/Ruined/Wreckage").isActiveSelf());
    EXPECT_FALSE(Find("Station/Working/Machinery").isActiveSelf());
    // The memory game goes before the ring lock because SolveRingLock() ends with the tool still
    // in the hand that throws the levers.
    WinMemoryGame();
    SolveRingLock();
    player.Wait(1);
    EXPECT_TRUE(Find("Station/Ruined/Wreckage").isActiveSelf()) << "the floor is still to cross";
    CrossFloorGrid();
    player.Wait(1);
    EXPECT_FALSE(Find("Station/Ruined/Wreckage").isActiveSelf());
    EXPECT_TRUE(Find("Station/Working/Machinery").isActiveSelf());
}

}
}
