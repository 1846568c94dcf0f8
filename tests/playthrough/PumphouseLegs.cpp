/*
 * Plays the pumphouse's four puzzles with a scripted body: a ring lock, a floor grid, a memory
 * game and mirrors. Each helper walks to its puzzle, works it by hand or foot and checks a lamp,
 * and the leg then waits for the checkpoint where the next leg begins. A failed ASSERT returns
 * only from its own helper, so the legs wrap these calls in ASSERT_NO_FATAL_FAILURE to stop there
 * as well.
 */
#include "Road.h"
#include "support/MemoryGame.h"

#include "engine/render/lighting/Light.h"
#include "engine/scene/Scenes.h"

namespace qel {
namespace {

constexpr Hand kMain = ScriptedPlayer::kMainHand;

// The lamp must have a child named Lit, since the result of the search is used unchecked.
bool IsLit(Road& road, std::string_view lamp)
{
    return road.Find(lamp).FindChild("Lit")->isActiveSelf();
}

// The ring lock

/// The rings as the lock shows them, the front one first.
std::vector<Transform*> Rings(Road& road)
{
    // Children without a Lit child are not rings and are passed over. The rest keep the order of
    // the scene, which OpenRingLock relies on to reach them from front to back.
    std::vector<Transform*> rings;
    for (Object& child : road.Find("Ring lock/Lock/LockSectionRoot").children())
        if (child.FindChild("Lit"))
            rings.push_back(&child.transform());
    return rings;
}

/// Rolls the tool, a little at a time, until the ring's notch stands at the top of the lock.
void RollUp(Road& road, const Transform& ring)
{
    const ScriptedPlayer& player = road.player;
    const Transform& lock = road.Find("Ring lock/Lock").transform();
    // Degrees from the lock's top to the ring's notch, about the lock's own axis; the sign gives
    // the side.
    const auto offset = [&] { return SignedAngle(lock.up(), ring.up(), lock.forward()); };
    float step = 8;
    // Running out of tries is no failure here; the lamp check at the end of OpenRingLock catches a
    // ring left unlit.
    for (int tries = 0; tries < 80 && !ring.object().FindChild("Lit")->isActiveSelf(); ++tries) {
        const float before = std::abs(offset());
        player.Turn(player.handPose().position, player.handPose().rotation * kForward, step, kMain, 0.1f);
        player.Wait(0.05f);
        // Turns back when the last roll made things worse. With the notch 40 degrees off, a roll
        // that takes it to 48 flips the step from 8 to -8, and the next ones bring it to 40 and
        // then 32. The margin of one degree keeps a ring that barely moved from flipping it.
        if (std::abs(offset()) > before + 1)
            step = -step;
    }
}

void OpenRingLock(Road& road)
{
    const ScriptedPlayer& player = road.player;
    ASSERT_TRUE(player.WalkTo({-1.4f, 0, -1.2f}));
    player.Grab(road.Find("Ring lock/Multi-tool").transform().position());
    player.Reach(player.feet() + Vec3(0, 1.2f, 0.2f));

    const Vec3 lock = road.Find("Ring lock/Lock").transform().position();
    ASSERT_TRUE(player.WalkTo({-2.5f, 0, -1.5f}));
    player.Reach(lock + Vec3(0.1f, -0.15f, 0.6f));
    player.Aim(lock);
    // The trigger stays held while all three rings are rolled, and is released only after the
    // last.
    player.Press(ControllerButton::Trigger);
    player.Wait(0.3f);
    ASSERT_TRUE(road.Find("Ring lock/Lock/LockSectionRoot").isActiveSelf()) << "the lock did not open to the tool";

    const std::vector<Transform*> rings = Rings(road);
    // Checked before the loop, which indexes three rings.
    ASSERT_EQ(rings.size(), 3u);
    const Vec3 start = player.handPose().position;
    // Every depth is measured along this line from the same start, so errors don't add up: the
    // hand goes in 0.05, 0.15 and 0.25 m.
    const Vec3 in = Normalised(lock - start);
    for (int ring = 0; ring < 3; ++ring) {
        // Each ring further back is a tenth of a metre further in.
        player.Reach(start + in * (0.1f * float(ring) + 0.05f), kMain, 0.4f);
        player.Wait(0.1f);
        RollUp(road, *rings[ring]);
    }
    player.Wait(2.5f);
    player.Release(ControllerButton::Trigger);
    player.Wait(1);
    EXPECT_TRUE(IsLit(road, "Ring lock/Lamp"));

    // The tool goes on the belt, and the hands are free for what comes next.
    player.Reach(player.feet() + Vec3(0, 1.2f, 0.3f));
    player.Click(ControllerButton::Two);
    player.Release(ControllerButton::Grip);
    player.Wait(0.5f);
}

// The floor grid

Vec3 Tile(Road& road, std::string_view name)
{
    return Horizontal(road.Find("Floor grid/Tile " + std::string(name)).transform().position());
}

void CrossFloorGrid(Road& road)
{
    const ScriptedPlayer& player = road.player;
    ASSERT_TRUE(player.WalkTo({player.feet().x, 0, -0.6f}));
    ASSERT_TRUE(player.WalkTo({1, 0, -0.6f}));
    ASSERT_TRUE(player.WalkTo({2, 0, -2.2f}));
    // Stops 0.7 m short of the first tile, to step onto it straight from the front.
    ASSERT_TRUE(player.WalkTo(Tile(road, "B1") - kForward * 0.7f));
    // Each step changes either the letter or the number by one, so the player never cuts a corner
    // over a tile that is not on the way.
    for (std::string_view tile : {"B1", "B2", "C2", "C3", "B3", "B4"})
        ASSERT_TRUE(player.WalkTo(Tile(road, tile), 6)) << tile;
    player.Wait(0.3f);
    EXPECT_TRUE(IsLit(road, "Floor grid/Done lamp"));
}

// The memory game

void Throw(Road& road, int index)
{
    const ScriptedPlayer& player = road.player;
    const Transform& lever = MemoryLever(index);
    // Takes the lever 0.17 m below its pivot and swings it 110 degrees about that pivot. The hand
    // then moves aside, clear of the lever, before the next throw.
    player.Grab(lever.TransformPoint({0, -0.17f, 0}));
    player.Turn(lever.position(), lever.right(), 110);
    player.LetGo();
    player.Reach(player.handPose().position + kRight * 0.25f);
}

void WinMemoryGame(Road& road)
{
    const ScriptedPlayer& player = road.player;
    if (player.feet().x > -2) {
        ASSERT_TRUE(player.WalkTo({-2, 0, 0.6f}));
    }
    ASSERT_TRUE(player.WalkTo({-5.3f, 0, 0.5f}));
    player.LookAt(road.Find("Memory game/Board").transform().position());
    for (int round = 0; round < 3; ++round) {
        // The whole sequence is watched before a lever is touched. It grows by one each round:
        // two, three and then four.
        const std::vector<int> sequence = WatchMemorySequence(road.player);
        ASSERT_EQ(sequence.size(), size_t(round + 2)) << "round " << round;
        for (int control : sequence)
            Throw(road, control);
        player.Wait(0.5f);
    }
    player.Wait(1.5f);
    EXPECT_TRUE(IsLit(road, "Memory game/Done lamp"));
}

// The mirrors

/// Walks up to it, and turns it by its wheel.
void TurnMirror(Road& road, std::string_view name, float degrees)
{
    const ScriptedPlayer& player = road.player;
    const Vec3 hub = road.Find(name).FindChild("Head/Wheel")->transform().position();
    ASSERT_TRUE(player.WalkTo(Horizontal(hub) + Vec3(0.4f, 0, -0.6f)));
    // Holds the wheel 0.2 m from its hub, so that turning about the hub carries the hand round in
    // an arc.
    player.Grab(hub - kForward * 0.2f);
    player.Turn(hub, kUp, degrees);
    player.LetGo();
    player.Reach(player.feet() + kUp * 0.8f);
}

void LightBothReceivers(Road& road)
{
    const ScriptedPlayer& player = road.player;
    ASSERT_TRUE(player.WalkTo({0.8f, 0, 2}));
    // The mirrors click into place, so a hand need not be exact.
    TurnMirror(road, "First mirror", 64);
    ASSERT_TRUE(player.WalkTo({0.8f, 0, 2.5f}));
    ASSERT_TRUE(player.WalkTo({0.8f, 0, 5.5f}));
    TurnMirror(road, "West mirror", 41);
    TurnMirror(road, "East mirror", -48);
    ASSERT_TRUE(player.WalkTo({1, 0, 4.5f}));
    // The exit's lamp stands for both receivers, and gets up to 6 s to light once the last mirror
    // is turned.
    EXPECT_TRUE(road.StepUntil([&] { return road.Find("Hall/Exit/Lamp/Lit").isActiveSelf(); }, 6))
        << "the way out did not open";
}

void GoOut(Road& road)
{
    const ScriptedPlayer& player = road.player;
    const Vec3 exit = Horizontal(road.Find("Hall/Exit/Threshold").transform().position());
    ASSERT_TRUE(player.WalkTo({2.15f, 0, 6}));
    ASSERT_TRUE(player.WalkTo({2.15f, 0, 9}));
    // Lines up 2.5 m before the threshold, so that the last stretch runs straight at the exit and
    // ends just short of it.
    ASSERT_TRUE(player.WalkTo(exit - kForward * 2.5f));
    ASSERT_TRUE(player.WalkTo(exit - kForward * 0.1f, 5));
}

}

std::vector<Road::Leg> PumphouseLegs()
{
    return {
        {"Pumphouse/Start",
         [](Road& road) {
             ASSERT_NO_FATAL_FAILURE(OpenRingLock(road));
             road.ReachCheckpoint("Pumphouse/Grid", 5);
         }},
        {"Pumphouse/Grid",
         [](Road& road) {
             ASSERT_NO_FATAL_FAILURE(CrossFloorGrid(road));
             road.ReachCheckpoint("Pumphouse/Memory", 5);
         }},
        {"Pumphouse/Memory",
         [](Road& road) {
             ASSERT_NO_FATAL_FAILURE(WinMemoryGame(road));
             road.ReachCheckpoint("Pumphouse/Lenses", 5);
         }},
        {"Pumphouse/Lenses",
         [](Road& road) {
             ASSERT_NO_FATAL_FAILURE(LightBothReceivers(road));
             ASSERT_NO_FATAL_FAILURE(GoOut(road));
             road.ReachCheckpoint("Foundry/Start");
         }},
    };
}

}
