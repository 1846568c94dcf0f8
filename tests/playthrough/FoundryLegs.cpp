#include "Road.h"

#include "support/FoundryFight.h"

namespace qel {
namespace {

/// Walks there in short legs, as a player who keeps looking about would.
void WalkInLegs(Road& road, Vec3 place)
{
    const Vec3 from = road.player.feet();
    const int legs = std::max(1, int(Length(Horizontal(place - from)) / 2));
    for (int i = 1; i <= legs; ++i)
        ASSERT_TRUE(road.player.WalkTo(Lerp(from, place, float(i) / float(legs))))
            << "stuck near z " << road.player.feet().z;
}

/// Behind the casting bank, out of the loaders' sight, and through the arch into the arena.
void SneakIntoTheArena(Road& road)
{
    WalkInLegs(road, {-6.6f, 0, 5});
    WalkInLegs(road, {-6.6f, 0, 29});
    WalkInLegs(road, {-6.6f, 0, 33.5f});
    road.ReachCheckpoint("Foundry/Fight");
}

/// Wins the fight with the foundry's blaster, which stays there.
void WinTheFight(Road& road)
{
    int ducks = 0;
    ASSERT_NO_FATAL_FAILURE(WinTheFoundryFight(road.player, ducks));
    road.player.LetGo();
}

/// Out through the shutter in the north wall, once it has risen, and into the cage behind it, which goes down.
void LeaveByTheCage(Road& road)
{
    ScriptedPlayer& player = road.player;
    ASSERT_TRUE(player.WalkTo({-6.4f, 0, 35.9f}));
    WalkInLegs(road, {-6.4f, 0, 44});
    WalkInLegs(road, {0.25f, 0, 47});
    ASSERT_TRUE(road.StepUntil([&] { return road.Find("Exit/Lamp/Clear").isActiveInHierarchy(); }, 10))
        << "the shutter's lamp never turned green";
    player.LookAt({0.25f, 1.5f, 52});
    player.Wait(1.5f);  // while the shutter rises
    WalkInLegs(road, {0.25f, 0, 51});
    ASSERT_TRUE(player.WalkTo({0.25f, 0, 52.6f}));
    player.LookAt({0.25f, 1.5f, 56});
    player.PushStick({0, 0.6f}, 1.5f);  // in, until the ride takes the stick
}

}

std::vector<Road::Leg> FoundryLegs()
{
    return {
        {"Foundry/Start", SneakIntoTheArena},
        {"Foundry/Fight",
         [](Road& road) {
             ASSERT_NO_FATAL_FAILURE(WinTheFight(road));
             ASSERT_NO_FATAL_FAILURE(LeaveByTheCage(road));
             road.ReachCheckpoint("Vault/Start");
         }},
    };
}

}
