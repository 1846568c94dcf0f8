#include "Road.h"

#include "game/enemies/health/HealthBar.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "toolkit/rig/PlayerRig.h"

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

/// Takes the blaster from its rack and, from behind the first mould, shoots the nearest enemy until none stands,
/// ducking while the blaster cools.
void WinTheFight(Road& road)
{
    ScriptedPlayer& player = road.player;
    const Vec3 rack = road.Find("Arena/Blaster").transform().position();
    ASSERT_TRUE(player.WalkTo(rack + Vec3(-0.9f, 0, -0.5f)));
    player.LookAt(rack);
    player.Aim(rack + kForward * 10.f);
    player.Grab(road.Find("Arena/Blaster/Grip").transform().position());
    ASSERT_TRUE(player.WalkTo({-6.4f, 0, 35.9f}));
    ASSERT_TRUE(player.WalkTo({-4.6f, 0, 35.9f}));
    player.Reach(player.feet() + Vec3(0.25f, 1.3f, 0.35f));
    const Vec3 standingHead = PlayerRig::headset()->position();

    std::vector<Ref<HealthBar>> enemies;
    for (std::string_view name : {"Arena/Robot", "Arena/Shooter 1", "Arena/Shooter 2"})
        enemies.emplace_back(road.Find<HealthBar>(name));
    const auto standing = [&] {
        return std::ranges::count_if(enemies, [](const Ref<HealthBar>& bar) { return bar && !bar->dead(); });
    };
    // Its overheating shows on the gauge on its back.
    const PlayerWeaponFire& blaster = road.Find<PlayerWeaponFire>();
    for (int round = 0; round < 500 && standing() > 0; ++round) {
        const HealthBar* nearest = nullptr;
        for (const Ref<HealthBar>& bar : enemies)
            if (bar && !bar->dead() &&
                (!nearest || Distance(bar->transform().position(), player.feet()) <
                                 Distance(nearest->transform().position(), player.feet())))
                nearest = bar.get();
        const Object* core = nearest->object().FindChild("Core");
        const Vec3 target = (core ? core->transform() : nearest->transform()).position();
        player.LookAt(target);
        player.Aim(target);
        player.Press(ControllerButton::Trigger);
        player.Wait(0.15f);
        if (blaster.overheated()) {
            player.Release(ControllerButton::Trigger);
            player.MoveHeadTo(standingHead - kUp * 0.9f, 0.3f);
            while (blaster.overheated())
                player.Wait(0.2f);
            player.MoveHeadTo(standingHead, 0.3f);
        }
    }
    player.Release(ControllerButton::Trigger);
    ASSERT_EQ(standing(), 0);
    // The blaster is the foundry's: it stays there.
    player.LetGo();
}

/// Out through the shutter in the north wall, once it has risen.
void LeaveByTheShutter(Road& road)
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
    ASSERT_TRUE(player.WalkTo({0.25f, 0, 54.2f}));
}

}

std::vector<Road::Leg> FoundryLegs()
{
    return {
        {"Foundry/Start", SneakIntoTheArena},
        {"Foundry/Fight",
         [](Road& road) {
             ASSERT_NO_FATAL_FAILURE(WinTheFight(road));
             ASSERT_NO_FATAL_FAILURE(LeaveByTheShutter(road));
             road.ReachCheckpoint("Vault/Start");
         }},
    };
}

}
