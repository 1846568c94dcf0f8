/*
 * Plays the foundry level as a player would: sneaking past the loaders, luring one away, being
 * caught, fighting and dying. Helpers walk in short legs and wait for the pourer to reach a known
 * place, because its patrol decides what it can see. Tests follow the loaders through their
 * description texts and the watch through its alert level. The runs to the arena share one route
 * of three sneaks, which ends at the checkpoint "Fight".
 */
#include "engine/data/Assets.h"
#include "engine/sound/AudioMixer.h"
#include "game/core/state/GameState.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/stealth/StealthAgent.h"
#include "game/enemies/stealth/StealthAgentGroup.h"
#include "game/player/SwitchHandAliases.h"
#include "support/FoundryFight.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class Foundry : public GameTest {
protected:
    // The text starts with the state and may carry more, as in "Investigate: Ingot 1" or an ending
    // "(scanning)", so most tests compare just its start or end.
    std::string StateOf(std::string_view loader) { return Find<StealthAgent>(loader).description(); }
    StealthAgentGroup& watch() { return Find<StealthAgentGroup>("Watch"); }

    /// Walks there in short legs, failing if the watch has been roused on the way.
    void SneakTo(Vec3 place)
    {
        const Vec3 from = player.feet();
        // Legs are about two metres long: 24 m from z = 5 to z = 29 make 12 of them, and 4.5 m
        // make 2 of 2.25 m. The minimum of one avoids a division by zero when the place is already
        // near.
        const int legs = std::max(1, int(Length(Horizontal(place - from)) / 2));
        for (int i = 1; i <= legs; ++i) {
            // A failed ASSERT leaves this helper alone, not the test that called it.
            ASSERT_TRUE(player.WalkTo(Lerp(from, place, float(i) / float(legs))));
            ASSERT_EQ(watch().currentAlertLevel(), StealthAgentGroup::AlertLevel::Normal)
                << "seen near " << player.feet().z;
        }
    }

    /// Waits, looking on, until the pourer stands at the west end of its line, facing the way in.
    void WaitForPourerAtItsWestEnd()
    {
        ASSERT_TRUE(StepUntil(
            [&] {
                const Transform& pourer = Find("Loaders/Pourer").transform();
                // A forward z below -0.95 means facing within about 18 degrees of -z. Position
                // alone would not do, as the pourer may still be turning there.
                return Distance(pourer.position(), Find("Paths/Pour line/West").transform().position()) < 0.3f &&
                       pourer.forward().z < -0.95f;
            },
            30));
    }
};

TEST_F(Foundry, APlayerWhoKeepsBehindTheCastingBankReachesTheArenaUnseen)
{
    Boot("Foundry");
    EXPECT_EQ(Arrival(), "Foundry/Start");
    SneakTo({-6.6f, 0, 5});
    SneakTo({-6.6f, 0, 29});
    SneakTo({-6.6f, 0, 33.5f});
    // Gives the checkpoint time to become current before its name is read.
    player.Wait(1);
    EXPECT_EQ(GameState::instance()->GetCurrentCheckpointName(), "Fight");
    // All five points are left, so nothing has hit the player on the way.
    EXPECT_EQ(HealthBar::playerHealthBar()->hitPoints(), 5);
    EXPECT_TRUE(StateOf("Loaders/Pourer").starts_with("Patrol"));
    EXPECT_TRUE(StateOf("Loaders/Ladler").starts_with("Patrol"));
}

TEST_F(Foundry, AThrownIngotLuresThePourerFromItsLine)
{
    Boot("Foundry");
    const Vec3 ingot = Find("Ingots/Ingot 1").transform().position();
    // Stands a little to the side and short of the ingot, within reach of it. The ingot is then
    // lifted clear before the wait, so that the throw can follow at once.
    ASSERT_TRUE(player.WalkTo(Horizontal(ingot) + Vec3(0.6f, 0, -0.5f)));
    player.Grab(ingot + kUp * 0.03f);
    player.Reach(player.feet() + Vec3(0.2f, 1.3f, 0.3f), Hand::Right, 0.5f);
    // The throw is timed from a known point of the patrol, so the pourer's distance from the
    // landing place is much the same in each run.
    WaitForPourerAtItsWestEnd();
    player.LookAt({-1, 1, 10});
    player.Throw({2, 3.5f, 6.5f});
    ASSERT_TRUE(StepUntil([&] { return StateOf("Loaders/Pourer") == "Investigate: Ingot 1"; }, 4));
    ASSERT_TRUE(StepUntil([&] { return StateOf("Loaders/Pourer").ends_with("(scanning)"); }, 12));
    // Read again, as the ingot now lies where the throw took it. Heights are left out of the
    // distance.
    const Vec3 lure = Find("Ingots/Ingot 1").transform().position();
    EXPECT_LT(Distance(Horizontal(Find("Loaders/Pourer").transform().position()), Horizontal(lure)), 3);
    // A noise makes one loader look around but must not rouse the whole watch.
    EXPECT_EQ(watch().currentAlertLevel(), StealthAgentGroup::AlertLevel::Normal);
    ASSERT_TRUE(StepUntil([&] { return StateOf("Loaders/Pourer").starts_with("Patrol"); }, 6));
}

TEST_F(Foundry, APlayerInTheOpenIsChasedAndShotDownAndComesBackAtTheStart)
{
    Boot("Foundry");
    // Starting from the same point of the patrol makes it predictable that the pourer sees the
    // player in the open.
    WaitForPourerAtItsWestEnd();
    ASSERT_TRUE(player.WalkTo({0, 0, 10}));
    ASSERT_TRUE(player.WalkTo({2.5f, 0, 13.2f}));
    ASSERT_TRUE(StepUntil([&] { return StateOf("Loaders/Pourer").starts_with("Chase"); }, 4));
    ASSERT_TRUE(StepUntil([&] { return watch().currentAlertLevel() == StealthAgentGroup::AlertLevel::Alert; }, 4));
    EXPECT_TRUE(Find("Watch/Alarm/Lamps").isActiveSelf());
    // The alarm must reach the other loader as well, not just the one that gives chase.
    EXPECT_FALSE(StateOf("Loaders/Ladler").starts_with("Patrol"));

    ASSERT_TRUE(StepUntil([&] { return !HealthBar::playerHealthBar()->alive(); }, 40));
    StepSeconds(5.2f);  // the dead lie still for five seconds
    EXPECT_EQ(Arrival(), "Foundry/Start");
    // The restart has to provide a health bar before the next line dereferences it. The checks
    // after it make sure that nothing of the alarm or the death is left over.
    ASSERT_TRUE(HealthBar::playerHealthBar());
    EXPECT_EQ(HealthBar::playerHealthBar()->hitPoints(), 5);
    EXPECT_TRUE(SwitchHandAliases::instance()->movementEnable());
    EXPECT_EQ(*Assets::Load<AudioMixer>("common/audio/Mixer")->GetFloat("HealthTreble"), 0);
    EXPECT_FALSE(Find("Watch/Alarm/Lamps").isActiveSelf());
    EXPECT_TRUE(StateOf("Loaders/Pourer").starts_with("Patrol"));
    EXPECT_TRUE(player.WalkTo({-1, 0, 2}));
}

TEST_F(Foundry, TheBlasterFromTheRackOverheatsAndWinsTheFight)
{
    Boot("Foundry");
    SneakTo({-6.6f, 0, 5});
    SneakTo({-6.6f, 0, 29});
    SneakTo({-6.6f, 0, 33.5f});

    int ducks = 0;
    // The fight counts its ducks in the variable passed in, and none would mean that no
    // overheating forced one. The wrapper ends this test if the helper fails fatally.
    ASSERT_NO_FATAL_FAILURE(WinTheFoundryFight(player, ducks));
    EXPECT_GT(ducks, 0) << "the blaster never overheated";
    EXPECT_TRUE(HealthBar::playerHealthBar()->alive());
}

TEST_F(Foundry, ADeathInTheArenaComesBackAtTheFightWithTheBlasterOnItsRack)
{
    Boot("Foundry");
    SneakTo({-6.6f, 0, 5});
    SneakTo({-6.6f, 0, 29});
    SneakTo({-6.6f, 0, 33.5f});
    player.Wait(1);
    // The restart goes to the current checkpoint, so the death must not come before "Fight" has
    // been reached.
    ASSERT_EQ(GameState::instance()->GetCurrentCheckpointName(), "Fight");

    HealthBar::playerHealthBar()->Kill(nullptr);
    StepSeconds(5.2f);
    EXPECT_EQ(Arrival(), "Foundry/Fight");
    EXPECT_TRUE(HealthBar::playerHealthBar()->alive());
    // The blaster lies on its rack again.
    EXPECT_LT(Distance(Find("Arena/Blaster").transform().position(), Find("Arena/Rack").transform().position()), 1.2f);
    // The rack must also be within walking reach after the restart.
    EXPECT_TRUE(player.WalkTo(Find("Arena/Rack").transform().position() + Vec3(-0.9f, 0, -0.5f)));
}

}
}
