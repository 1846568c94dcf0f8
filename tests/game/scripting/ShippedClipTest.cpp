#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Environment.h"
#include "engine/sound/AudioMixer.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/video/VaskVideoPlayer.h"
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
    const Environment::Fog quay = fog();

    Find<DRELK_ArtificialRotator>("Sea door/Left door").SetValue(-90);
    Find<DRELK_ArtificialRotator>("Sea door/Right door").SetValue(90);
    StepSeconds(0.2f);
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
    const MixerGroup music(Assets::Load<AudioMixer>("common/audio/Mixer"), "Music");
    const float normal = music.levels().volume;

    Find<PlayableDirector>("Directors/Lights off").Play();
    StepSeconds(0.8f);
    EXPECT_NEAR(music.levels().volume, -30, 0.1f);
    Find<PlayableDirector>("Directors/Lights on").Play();
    StepSeconds(1.3f);
    EXPECT_GT(music.levels().volume, -30);
    EXPECT_LT(music.levels().volume, normal - 1);
    StepSeconds(1.2f);
    EXPECT_NEAR(music.levels().volume, normal, 0.1f);
}

}
}
