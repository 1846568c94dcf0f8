/*
 * Plays the fight through ScriptedPlayer alone, reading the scene only to learn where things are
 * and who still stands. It fetches the blaster, walks to its post, then turns to the nearest
 * living enemy round after round, with a break under cover whenever the blaster overheats. The
 * ASSERT macros return from the function on failure, which is why it returns void and counts ducks
 * through a reference.
 */
#include "support/FoundryFight.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "toolkit/rig/PlayerRig.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace qel {
namespace {

Object& Required(std::string_view path)
{
    Object* object = FindObject(path, Inactive::Include);
    if (!object)
        throw std::logic_error(fmt::format("there is no object \"{}\"", path));
    return *object;
}

}

void WinTheFoundryFight(const ScriptedPlayer& player, int& ducks)
{
    // Set first, so that the caller has a count even after an early return.
    ducks = 0;
    const Vec3 rack = Required("Arena/Blaster").transform().position();
    ASSERT_TRUE(player.WalkTo(rack + Vec3(-0.9f, 0, -0.5f)));
    player.LookAt(rack);
    // Grab moves the hand without turning it, so the hand takes hold facing the way it is aimed
    // here.
    player.Aim(rack + kForward * 10.f);
    player.Grab(Required("Arena/Blaster/Grip").transform().position());
    ASSERT_TRUE(player.WalkTo({-6.4f, 0, 35.9f}));
    ASSERT_TRUE(player.WalkTo({-4.6f, 0, 35.9f}));
    player.Reach(player.feet() + Vec3(0.25f, 1.3f, 0.35f));
    // Taken once the player is in place, since each duck returns to this point.
    const Vec3 standingHead = PlayerRig::headset()->position();

    std::vector<Ref<HealthBar>> enemies;
    for (std::string_view name : {"Arena/Robot", "Arena/Shooter 1", "Arena/Shooter 2"})
        enemies.emplace_back(Required(name).GetComponent<HealthBar>());
    const auto standing = [&] {
        // A bar whose object is gone counts as fallen, just like a dead one.
        return std::ranges::count_if(enemies, [](const Ref<HealthBar>& bar) { return bar && !bar->dead(); });
    };
    const PlayerWeaponFire* blaster = FindComponent<PlayerWeaponFire>(Inactive::Include);
    ASSERT_NE(blaster, nullptr);
    for (int round = 0; round < 500 && standing() > 0; ++round) {
        // Never null after the search, because standing() has just found an enemy by the same
        // test.
        const HealthBar* nearest = nullptr;
        for (const Ref<HealthBar>& bar : enemies)
            if (bar && !bar->dead() &&
                (!nearest || Distance(bar->transform().position(), player.feet()) <
                                 Distance(nearest->transform().position(), player.feet())))
                nearest = bar.get();
        const Object* core = nearest->object().FindChild("Core");
        // Aims at the child "Core" where there is one, otherwise at the enemy's own position.
        const Vec3 target = (core ? core->transform() : nearest->transform()).position();
        player.LookAt(target);
        player.Aim(target);
        player.Press(ControllerButton::Trigger);
        player.Wait(0.15f);
        if (blaster->overheated()) {
            ++ducks;
            // The trigger must come up before the wait, or the player would go on firing from
            // cover. The next round presses it again.
            player.Release(ControllerButton::Trigger);
            player.MoveHeadTo(standingHead - kUp * 0.9f, 0.3f);
            while (blaster->overheated())
                player.Wait(0.2f);
            player.MoveHeadTo(standingHead, 0.3f);
        }
    }
    player.Release(ControllerButton::Trigger);
    ASSERT_EQ(standing(), 0) << "enemies still stand";
}

}
