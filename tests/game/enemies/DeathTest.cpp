/*
 * Checks what the player sees, hears and can do after losing health and after dying. The fixture
 * ships and boots a small level, in which damage comes from direct calls or from a pit that sends
 * a timeline to its killing clip. Tests then read the health bar, the hit indicator, the mixer's
 * treble and the average colour of the view as time is stepped, through to the restart at the
 * checkpoint.
 */
#include "engine/data/Assets.h"
#include "engine/sound/AudioMixer.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/health/HealthIndicator.h"
#include "game/player/SwitchHandAliases.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class Death : public GameTest {
protected:
    /// A lit yard with the player's health in it, and a post to the right of the start that hits from there.
    void BootYard()
    {
        // Entering the pit completes the trigger clip, which jumps to the label "Burn" at 21 s;
        // the clip that kills follows at 21.1 s.
        ShipBundle("Yard", R"(
            { "name": "Sun", "rotation": [50, 30, 0], "components": { "Light": { "kind": "Sun" } } },
            { "name": "Player health", "template": "common/health/PlayerHealth" },
            { "name": "Lifetime", "components": { "LifetimeObjectManager": { "_updateInterval": 1 } } },
            { "name": "Wall", "template": "common/scenery/Masonry", "position": [0, 1.5, 4], "scale": [6, 3, 0.5] },
            { "name": "Post", "position": [3, 1.6, 0] },
            { "name": "Pit", "position": [-2, 1, 2], "components": { "BoxCollider": { "size": [1, 2, 1], "trigger": true } } },
            { "name": "Script", "components": { "PlayableDirector": { "playOnEnable": true, "references": { "Pit": "Pit" },
                "timeline": { "type": "TimelineAsset", "duration": 30, "tracks": [{ "type": "FlowControlTrack", "name": "Steps", "clips": [
                  { "type": "ColliderTriggerAsset", "duration": 20, "_collider": "Pit",
                    "_onComplete": { "_jumpTarget": { "_targetPointName": "Steps/Burn" } } },
                  { "type": "TimeLabelAsset", "_name": "Burn", "start": 21 },
                  { "type": "DamageEnemyAsset", "start": 21.1, "_killEnemy": true }] }] } } } })");
        Boot("Yard");
        Screenshot::UseEyesOf(128);
    }

    // Asks anew at each call, so after a restart it gives the bar that is current then. There must
    // be one, which is why the restart test asserts that before using it.
    static HealthBar& bar() { return *HealthBar::playerHealthBar(); }
    // The value falls evenly from 0 at full health to -24 at none. With five hit points, one lost
    // gives -24 * 0.2 = -4.8.
    static float Treble() { return *Assets::Load<AudioMixer>("common/audio/Mixer")->GetFloat("HealthTreble"); }

    /// How the view looks on average.
    static Colour Average()
    {
        Vec3 sum(0);
        // One picture serves all 64 samples, so they belong to the same moment. They are taken at
        // the centres of an 8 by 8 grid, the first at 0.0625 of the width and height, and each
        // weighs 1/64.
        const Screenshot picture;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const Colour c = picture.At({(x + 0.5f) / 8, (y + 0.5f) / 8});
                sum += Vec3(c.r, c.g, c.b) / 64.f;
            }
        return {sum.x, sum.y, sum.z, 1};
    }
};

TEST_F(Death, HitsShowWhereTheyCameFromAndLostHealthGreysTheView)
{
    BootYard();
    player.LookAt({0, 1.6f, 4});
    const Colour healthy = Average();
    auto& indicator = Find<HealthIndicator>();
    Transform& post = Find("Post").transform();

    bar().ApplyDamage(1, &post);
    Step();
    // The player looks along +z and the post stands at x = 3, so the hit points to the right. A
    // source above the head gives (0, 1) further down.
    EXPECT_THAT(Vec3(indicator.hitIndicatorAngle(), 0), Near(Vec3(1, 0, 0), 0.05f));
    EXPECT_TRUE(Find("Overlay").isActiveSelf());
    EXPECT_NEAR(Treble(), -24 * 0.2f, 0.01f);

    // Above the head, and again at once: the flash starts anew, towards the last.
    post.setPosition(PlayerRig::headset()->position() + Vec3(0, 2, 0));
    StepSeconds(0.5f);
    bar().ApplyDamage(1, &post);
    EXPECT_EQ(indicator.hitIndicatorStrength(), 1);
    EXPECT_THAT(Vec3(indicator.hitIndicatorAngle(), 0), Near(Vec3(0, 1, 0), 0.05f));
    // The overlay was renewed by the second hit, and goes off within this time after it.
    StepSeconds(2.1f);
    EXPECT_FALSE(Find("Overlay").isActiveSelf());

    // Two fifths lost: the view has lost colour and turned red.
    const Colour hurt = Average();
    // The lead of red over blue is compared, which an equal change in all channels would leave
    // alone.
    EXPECT_GT(hurt.r - hurt.b, healthy.r - healthy.b + 0.02f);
}

// The treble belongs to a mixer asset, not to an object of the level, so it has to be put back on
// leaving. Three of five points lost make it -14.4 beforehand.
TEST_F(Death, AHurtPlayerWhoLeavesTheLevelTakesNoMuffledSoundAlong)
{
    BootYard();
    bar().ApplyDamage(3, &Find("Post").transform());
    Step();
    ASSERT_NEAR(Treble(), -24 * 0.6f, 0.01f);
    Travel("Frontend");
    EXPECT_EQ(Treble(), 0);
}

TEST_F(Death, TheDeadPlayerComesBackAtTheCheckpointAsBefore)
{
    BootYard();
    player.LookAt({0, 1.6f, 4});
    const Colour healthy = Average();

    // Into the pit, which kills.
    player.LookAt({-2, 1.6f, 2});
    // Short pushes let the loop notice the death soon after it happens. It gives up at 20 s,
    // before the timeline's own time could reach the killing clip without the pit.
    while (bar().alive() && Time::now() < 20)
        player.PushStick({0, 1}, 0.05f);
    ASSERT_FALSE(bar().alive());
    // Pushes on after death to show that the stick no longer moves the player.
    player.PushStick({0, 1}, 0.5f);
    EXPECT_FALSE(SwitchHandAliases::instance()->movementEnable());
    EXPECT_TRUE(Find("Player health/Death").isActiveSelf());
    EXPECT_NEAR(Treble(), -24, 0.01f);
    const Vec3 fallen = player.feet();
    EXPECT_LT(Distance(fallen, {-2, 0, 2}), 1);

    // Nothing for five seconds, and then the restart.
    StepSeconds(4);
    EXPECT_THAT(player.feet(), Near(fallen, 0.01f));
    EXPECT_FALSE(bar().alive());
    StepSeconds(0.6f);
    EXPECT_EQ(Arrival(), "Yard/Start");
    ASSERT_TRUE(HealthBar::playerHealthBar());
    EXPECT_EQ(bar().hitPoints(), 5);
    EXPECT_TRUE(SwitchHandAliases::instance()->movementEnable());
    EXPECT_THAT(player.feet(), Near(Vec3(0, 0, 0), 0.3f));
    EXPECT_EQ(Treble(), 0);
    player.LookAt({0, 1.6f, 4});
    const Colour after = Average();
    EXPECT_NEAR(after.r, healthy.r, 0.02f);
    EXPECT_NEAR(after.g, healthy.g, 0.02f);
    EXPECT_NEAR(after.b, healthy.b, 0.02f);
    EXPECT_TRUE(player.WalkTo({1.5f, 0, 1.5f}));

    // Only once.
    StepSeconds(6);
    // Six seconds are longer than the delay before a restart, so a second one left pending would
    // have come by now.
    EXPECT_EQ(StageCheckpoint::currentCheckpoint()->name(), "Start");
    EXPECT_TRUE(bar().alive());
}

}
}
