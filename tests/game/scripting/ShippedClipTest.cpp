/*
 * Plays the game's real levels and checks that their timelines and triggers do what a player
 * should see and hear. Boot brings up a level, and the tests then walk, open doors, kill enemies
 * or start directors in it. Most of them note a value at the start, such as the fog, the volume or
 * a position, and compare with it later. The names, places and levels in the checks come from the
 * shipped data, so a change to a level can fail a test here with no change in code.
 */
#include "engine/data/Assets.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Environment.h"
#include "engine/sound/AudioMixer.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "game/enemies/health/HealthBar.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/followers/RigFollowers.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {
namespace {

class HarbourClips : public GameTest {
protected:
    HarbourClips() { Boot("Harbour"); }

    /// In the doorway's own space: x along the wall, y up from the quay and z into the chart room.
    Vec3 At(Vec3 local) { return Find("Sea door").transform().TransformPoint(local); }

    static const Environment::Fog& fog() { return Environment::Current().fog; }
};

TEST_F(HarbourClips, TheGuideSpeaksOnHisScreenAndTheChartRoomHasItsOwnAir)
{
    EXPECT_EQ(Find<VaskVideoPlayer>("Atmosphere/Guide screen").state(), VaskVideoPlayer::PlayState::Play);
    // A copy, because fog() returns a reference into the current environment, which changes as the
    // player moves.
    const Environment::Fog quay = fog();

    // The two leaves turn in opposite directions. They are set straight to their open angles, and
    // the player is brought to the doorway only after they have had time to swing.
    Find<DRELK_ArtificialRotator>("Sea door/Left door").SetValue(-90);
    Find<DRELK_ArtificialRotator>("Sea door/Right door").SetValue(90);
    StepSeconds(0.2f);
    // Just outside the sill: z is -0.9, where positive z lies in the chart room. The extra 0.1
    // keeps the feet clear of the floor.
    StageCheckpoint::MovePlayerToPosition(At({0, 1.2f, -0.9f}) + kUp * 0.1f, Quat(), false, false);
    StepSeconds(0.5f);
    player.LookAt(At({0, 2.4f, 6}));
    ASSERT_TRUE(player.WalkTo(At({0, 1.2f, 5})));
    ASSERT_TRUE(StepUntil([] { return fog().end == 40; }));
    EXPECT_EQ(Camera::Main()->farClip, 60);
    EXPECT_NE(fog().colour, quay.colour);
    EXPECT_FALSE(FadeSystem::instance()->isFading()) << "the dip to black on the way in is over";
    EXPECT_EQ(Camera::Main()->tint.a, 0);

    player.LookAt(At({0, 1.5f, -4}));
    ASSERT_TRUE(player.WalkTo(At({0, 0, -5})));
    // Waits for the fog distance noted at the start, so that leaving restores the quay's air and
    // not merely some other one.
    ASSERT_TRUE(StepUntil([&] { return fog().end == quay.end; }));
    EXPECT_EQ(Camera::Main()->farClip, 300);
    EXPECT_EQ(fog().colour, quay.colour);
}

class VaultClips : public GameTest {
protected:
    VaultClips() { Boot("Vault"); }
};

TEST_F(VaultClips, ItsMusicDropsAwayWhileTheLightsAreOutSoThatTheStatuesAreHeard)
{
    // The normal volume has to be read before the lights go out, as it is what the music must
    // return to.
    const MixerGroup music(Assets::Load<AudioMixer>("common/audio/Mixer"), "Music");
    const float normal = music.levels().volume;

    Find<PlayableDirector>("Directors/Lights off").Play();
    StepSeconds(0.8f);
    EXPECT_NEAR(music.levels().volume, -30, 0.1f);
    Find<PlayableDirector>("Directors/Lights on").Play();
    // 1.3 s after the lights return the music is between the two levels, which shows a gradual
    // rise and not a switch. At 2.5 s it is back to normal.
    StepSeconds(1.3f);
    EXPECT_GT(music.levels().volume, -30);
    EXPECT_LT(music.levels().volume, normal - 1);
    StepSeconds(1.2f);
    EXPECT_NEAR(music.levels().volume, normal, 0.1f);
}

// Does not boot in a constructor, unlike the other two, so each test has to begin with Boot
// itself.
class FoundryClips : public GameTest {};

TEST_F(FoundryClips, TheFoundrysExitShutterShakesThePanOffTheRunwayInOnePiece)
{
    Boot("Foundry");
    Travel("Foundry", "Fight");
    // These references follow the moving objects, while the position below is a copy of where the
    // pan first hung.
    const Transform& pan = Find("Loose iron/Pan").transform();
    const Transform& hanger = Find("Loose iron/Hanger").transform();
    const Vec3 hung = pan.position();
    const float apart = Distance(pan.position(), hanger.position());
    StepSeconds(1);
    EXPECT_LT(Distance(pan.position(), hung), 0.01f) << "the hanger holds the pan up";

    for (std::string_view name : {"Arena/Robot", "Arena/Shooter 1", "Arena/Shooter 2"}) {
        StepSeconds(0.5f);
        // Checked before each kill, so the hanger must still hold when only one enemy is left. The
        // last kill alone may release it.
        EXPECT_TRUE(Find<RigidBody>("Loose iron/Hanger").isKinematic()) << "it holds while " << name << " stands";
        Find<HealthBar>(name).Kill(nullptr);
    }
    ASSERT_TRUE(StepUntil([&] { return !Find<RigidBody>("Loose iron/Hanger").isKinematic(); }, 3));
    StepSeconds(3);
    EXPECT_LT(pan.position().y, 0.5f) << "on the floor";
    // Pan and hanger may move and turn, but the distance between them stays within 5 cm, so they
    // fall as one piece.
    EXPECT_NEAR(Distance(pan.position(), hanger.position()), apart, 0.05f) << "welded";
    EXPECT_LT(Distance(Horizontal(pan.position()), Horizontal(hung)), 2.5f) << "by the east wall, out of the way";
}

TEST_F(FoundryClips, TheCageCarriesThePlayerDownTheShaftAndTheVaultBeginsWithThePlayerFree)
{
    Boot("Foundry");
    Travel("Foundry", "Fight");
    for (std::string_view name : {"Arena/Robot", "Arena/Shooter 1", "Arena/Shooter 2"})
        Find<HealthBar>(name).Kill(nullptr);
    // The way out opens only after the fight, so the walk waits for the lamp that shows it.
    ASSERT_TRUE(StepUntil([&] { return Find("Exit/Lamp/Clear").isActiveInHierarchy(); }, 5));
    StepSeconds(1.5f);
    for (const Vec3& place : {Vec3(-6.4f, 0, 35.9f), Vec3(-6.4f, 0, 44), Vec3(0.25f, 0, 47), Vec3(0.25f, 0, 52.6f)})
        ASSERT_TRUE(player.WalkTo(place)) << "stuck at z " << player.feet().z;
    player.LookAt({0.25f, 1.5f, 56});
    // The last stretch uses the stick for a fixed time and has no goal to reach, because the ride
    // takes over the player on the way.
    player.PushStick({0, 0.6f}, 1.5f);

    // Held by Ref and not by reference, since the level and its cage go away during the ride and
    // the loop below has to notice.
    const Ref<CameraTrack> track = Find<CameraTrack>("Exit/Cage");
    // Taken in the Foundry and read again in the Vault, so this instance must outlive the change
    // of level.
    const SwitchHandAliases& hands = *SwitchHandAliases::instance();
    ASSERT_TRUE(StepUntil([&] { return track->isEnabled(); }, 3)) << "the ride never began";
    EXPECT_LT(Find("Exit/Cage/Gate").transform().localPosition().y, 0.05f) << "the gate is shut";
    EXPECT_GT(tint().a, 0.99f) << "the play area is taken in a blink";
    EXPECT_FALSE(hands.movementEnable() || hands.turnEnable());

    // It rides on the cage's floor, down and never sideways, until the view is dark and the level goes.
    const Vec3 top = track->transform().position();
    float drift = 0;
    float seen = 0;
    float dark = 0;
    // Each frame overwrites one of the two depths: "seen" while the view still shows something and
    // "dark" while it is fully black. A small depth left by the opening blink is replaced at the
    // end. If the view last showed 6 m and went on to 7 m in black, "dark" is the greater.
    EXPECT_TRUE(StepUntil(
        [&] {
            // The ride is over when the cage is gone or its track is disabled. The null test has
            // to come first.
            if (!track || !track->isEnabled())
                return true;
            const Vec3 cage = track->transform().position();
            drift = std::max(drift, Length(PlayerRig::playArea()->position() - cage));
            EXPECT_NEAR(Length(Horizontal(cage - top)), 0, 0.001f);
            (tint().a < 1 ? seen : dark) = top.y - cage.y;
            return false;
        },
        10));
    EXPECT_LT(drift, 0.01f) << "metres off the cage's floor";
    EXPECT_GT(seen, 2) << "metres seen going down";
    EXPECT_GT(dark, seen) << "still going down as the view goes dark";

    EXPECT_EQ(Arrival(), "Vault/Start");
    EXPECT_LT(Length(Horizontal(player.feet() - Find("Checkpoints/Start").transform().position())), 0.2f);
    EXPECT_TRUE(hands.movementEnable() && hands.turnEnable());
    EXPECT_TRUE(player.WalkTo({0, 0, -3.6f}, 3)) << "walks on from the start";
}

}
}
