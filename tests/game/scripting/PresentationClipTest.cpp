/*
 * Clips that change what the player sees, hears or feels run beside a scripted player, and the
 * outcome is read back from the camera, a rendered picture, the mixer, the driver or the objects.
 * The constructor writes the assets that clips load by name, and Play then builds a timeline and a
 * scene around the clips and starts them. StepTo waits on the director's own clock, which stands
 * still while the director is paused, so such stretches are stepped in seconds instead.
 */
#include "engine/data/Assets.h"
#include "engine/data/FileSource.h"
#include "engine/render/Camera.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/lighting/Environment.h"
#include "engine/sound/AudioMixer.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/xr/ScriptedDriver.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/headset/QuestSkybox.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "game/effects/visibility/QuestOcclusionPortal.h"
#include "support/Process.h"
#include "support/Screenshot.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Plays a timeline of the clips beside the player. They reach the objects below the director as "./Name".
class PresentationClips : public ToolkitTest {
protected:
    PresentationClips()
    {
        // Normal lists no values, so it stands for the groups' own volumes, which is -6 for Music.
        // Quiet puts Music at -46, 40 lower.
        Write("test/Mixer", R"({ "type": "AudioMixer",
            "groups": [{ "name": "Master" }, { "name": "Music", "parent": "Master", "volume": -6 }],
            "exposed": { "MusicVolume": "Music.volume" }, "snapshots": { "Normal": {}, "Quiet": { "Music.volume": -46 } } })");
        Write("common/resources/PositionalSoundEffectSourcePrefab",
              R"({ "type": "Template", "components": { "AudioSource": { "spatialBlend": 1 } } })");
        // Horizon and zenith are both red and there are no clouds, so the picture is red wherever
        // the view meets the sky.
        Write("common/resources/RedSky", R"({ "type": "Material", "shader": "Qel/Sky",
            "values": { "_ZenithColor": "#ff0000", "_HorizonColor": "#ff0000", "_CloudCover": 0 } })");
    }

    // The objects become children of the director, within reach of ./Name. The text in beside is
    // pasted after the closing brace of Director, so unless it is empty it must begin with a
    // comma.
    PlayableDirector& Play(const std::string& clips, const std::string& objects = "", const std::string& beside = "")
    {
        // 30 s is longer than the tests here play, so the end of the timeline does not interfere.
        Write("Timeline", R"({ "type": "TimelineAsset", "duration": 30, "tracks": [
            { "type": "FlowControlTrack", "name": "Script", "clips": [)" +
                              clips + "] }] }");
        Start(R"({ "name": "Director", "children": [)" + objects +
              R"(], "components": { "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true } } })" +
              beside);
        return Find<PlayableDirector>("Director");
    }

    /// To the first frame at or after this time of the director.
    void StepTo(const PlayableDirector& director, double time)
    {
        // ASSERT needs a function that returns void, and a failure leaves only StepTo: the calling
        // test goes on.
        ASSERT_TRUE(StepUntil([&] { return director.time() >= time; }));
    }

    // The result is dereferenced unchecked, so MusicVolume has to stay in the mixer's exposed
    // list.
    static float Music() { return *Assets::Load<AudioMixer>("test/Mixer")->GetFloat("MusicVolume"); }
    static Colour tint() { return Camera::Main()->tint; }
};

TEST_F(PresentationClips, FadesDarkenTheViewAndFinishOnRealTimeWhileTheDirectorIsPaused)
{
    PlayableDirector& director = Play(R"(
        { "type": "FadeAsset", "start": 0, "duration": 0.5 },
        { "type": "FadeAsset", "_direction": "Out", "_colour": "#000000ff", "start": 1, "duration": 2 },
        { "type": "FadeAsset", "_direction": "Curve", "_colour": "#ff0000ff", "_curveStartColour": "#ff000000",
          "_curve": [[0, 0], [1, 1]], "start": 4, "duration": 2 })",
                                      R"({ "name": "Wall", "template": "test/Block", "position": [0, 1.6, 3] })",
                                      R"(, { "name": "Fades", "components": { "FadeSystem": {} } })");
    Screenshot::UseEyesOf(32);
    StepTo(director, 0.8);
    EXPECT_EQ(tint().a, 0) << "the fade in ended with its clip";
    const float lit = Screenshot().centre().g;
    EXPECT_GT(lit, 0.2f);

    StepTo(director, 2);
    director.Pause();
    // At 2 the fade out, from 1 to 3, is half done. Director and game time both stand still from
    // here, and the 1.2 s of real time cover the 1 s that is left.
    Time::setScale(0);
    StepSeconds(1.2f);
    EXPECT_EQ(tint(), kBlack);
    EXPECT_LT(Screenshot().centre().g, 0.02f);
    EXPECT_TRUE(FadeSystem::instance()->isFading()) << "nothing has cancelled it";

    Time::setScale(1);
    director.Resume();
    // Half way from 4 to 6 the curve gives 0.5, a mix of red without alpha and red with full
    // alpha.
    StepTo(director, 5);
    EXPECT_THAT(tint(), Near(kRed.WithAlpha(0.5f), 0.02f));
    // Updates stop 1/15 s before the clip's end, where the curve has only reached about 0.97, so
    // the exact red must come from the exit.
    StepTo(director, 6.1);
    EXPECT_EQ(tint(), kRed) << "its exit sets the curve's end";
}

TEST_F(PresentationClips, AMixerClipDrivesItsParameterFromZeroOrFromWhereItWas)
{
    // Half way the curve is at -40 and at its end at -80. Relative adds these to the -6 at which
    // Music starts, which gives -46 and -86.
    for (const auto& [mode, middle, end] : {std::tuple("Absolute", -40.f, -80.f), {"Relative", -46.f, -86.f}}) {
        SCOPED_TRACE(mode);
        PlayableDirector& director =
            Play(fmt::format(R"({{ "type": "AudioMixerAsset", "_mixer": "test/Mixer", "_parameterName": "MusicVolume",
                               "_mixerCurve": [[0, 0], [1, -80]], "_mode": "{}", "start": 1, "duration": 2 }})",
                             mode));
        StepTo(director, 2);
        EXPECT_NEAR(Music(), middle, 1.5f);
        StepTo(director, 3.1);
        EXPECT_EQ(Music(), end);
        // Each round needs a new start with Music back at -6; otherwise Relative would count from
        // the -80 that Absolute left.
        Quit();
    }
}

TEST_F(PresentationClips, ASnapshotOverItsBlockTakesTheBlocksLength)
{
    PlayableDirector& director =
        Play(R"({ "type": "AudioMixerSnapshotAsset", "_mode": "FadeInOverBlock", "_snapshot": "test/Mixer:Quiet",
              "start": 1, "duration": 4 },
            { "type": "AudioMixerSnapshotAsset", "_snapshot": "test/Mixer:Normal", "start": 6, "duration": 1 })");
    // Two of the block's four seconds have passed, so the volume is midway between -6 and -46.
    StepTo(director, 3);
    EXPECT_NEAR(Music(), -26, 0.5f);
    StepTo(director, 5.1);
    EXPECT_EQ(Music(), -46);
    StepTo(director, 6.2);
    EXPECT_EQ(Music(), -6) << "an instant snapshot takes a tenth of a second";
}

TEST_F(PresentationClips, AStopOnAnObjectWithoutSourceMakesThePositionalOne)
{
    // Speaker has no AudioSource, so the clip makes one below it from the template that the
    // constructor wrote. The second clip names no source and turns to the director's object, which
    // has none either; that accounts for the log line.
    Play(R"({ "type": "SoundEffectAsset", "_action": "Stop", "_audioSource": "./Speaker", "start": 0.5, "duration": 1 },
            { "type": "SoundEffectAsset", "start": 0.5, "duration": 1 })",
         R"({ "name": "Speaker", "position": [2, 1, 0] })");
    StepSeconds(1);
    const AudioSource& made = Find<AudioSource>("Director/Speaker/PositionalSoundEffectSourcePrefab(Clone)");
    EXPECT_FALSE(made.isPlaying());
    EXPECT_THAT(made.transform().position(), Near(Vec3(2, 1, 0)));
    EXPECT_TRUE(WasLogged("SoundEffectBehaviour: No audiosource present on director Director!"));
}

TEST_F(PresentationClips, HapticsPulseBothHandsOnlyWhileTheGameRuns)
{
    PlayableDirector& director = Play(
        R"({ "type": "HapticsAsset", "_pulseInterval": 1, "_strengthCurve": [[0, 0.2], [1, 0.6]], "start": 1, "duration": 2 })");
    ScriptedDriver& driver = ScriptedPlayer::driver();
    StepTo(director, 2);
    // Pulses of earlier frames are dropped here, so the next list holds those of a single step.
    driver.TakePulses();
    Step();
    const auto pulses = driver.TakePulses();
    // The curve climbs by 0.4 over the clip's 2 s, so just after 2 the strength is about 0.2 + 0.2
    // = 0.4. The time is read after the step, to match the frame that gave the pulses.
    const float strength = 0.2f + 0.4f * float(director.time() - 1) / 2;
    ASSERT_EQ(pulses.size(), 2u) << "one for each hand, in every update";
    EXPECT_NE(pulses[0].hand, pulses[1].hand);
    EXPECT_NEAR(pulses[0].strength, strength, 0.02f);

    // The director itself is not paused: stopping game time alone must silence the pulses.
    Time::setScale(0);
    Step(3);
    EXPECT_TRUE(driver.TakePulses().empty());
}

TEST_F(PresentationClips, AVideoClipPlaysANamedVideoOnceOrStopsThePlayer)
{
    const TempDir scratch;
    // One second of plain red, 16 by 16 pixels at 10 frames a second. The env program looks ffmpeg
    // up on the PATH, and where it is not installed the test fails at the ASSERT below instead of
    // being skipped.
    Process ffmpeg({"/usr/bin/env", "ffmpeg", "-nostdin", "-f", "lavfi", "-i", "color=c=red:s=16x16:r=10:d=1",
                    "-pix_fmt", "yuv420p", scratch / "Red.mp4"});
    ASSERT_EQ(ffmpeg.Wait(), 0) << ffmpeg.output();
    // The clip says only Red, so the file has to lie in this folder and end in .mp4 to be found.
    Write("streaming/Video/Red.mp4", ReadFile(scratch / "Red.mp4"));

    Play(R"({ "type": "VideoPlayerAsset", "_player": "./Screen", "_videoName": "Red", "start": 0.5, "duration": 1 },
            { "type": "VideoPlayerAsset", "_player": "./Screen", "_action": "Stop", "start": 2, "duration": 1 })",
         R"({ "name": "Screen", "components": { "VaskVideoPlayer": {} } })");
    auto& player = Find<VaskVideoPlayer>("Director/Screen");
    StepSeconds(0.7f);
    EXPECT_EQ(player.videoFile(), "Red");
    EXPECT_FALSE(player.loop());
    EXPECT_EQ(player.state(), VaskVideoPlayer::PlayState::Play);
    // This leads to 2.2 s, past the start of the Stop clip at 2.
    StepSeconds(1.5f);
    EXPECT_EQ(player.state(), VaskVideoPlayer::PlayState::Stop);
}

TEST_F(PresentationClips, FogAndTheFarPlaneChangeThePicture)
{
    // The fog's blend reaches 2 half way through its clip, at 0.5 + 1 = 1.5 s, so at 1.6 it is
    // well above 1. The wall at z 6 lies behind the fog's end at 4 and should turn fully blue.
    PlayableDirector& director = Play(R"(
        { "type": "RenderingSettingsAsset", "_setFogSettings": true, "_fogColor": "#0000ff", "_fogStart": 0, "_fogEnd": 4,
          "_fogBlend": [[0, 0], [0.5, 2], [1, 2]], "start": 0.5, "duration": 2 },
        { "type": "RenderingSettingsAsset", "_setFarClipPlane": true, "_farClipPlane": 3, "_setSkyboxMaterial": true,
          "_skyboxType": "Colour", "_skyboxClearColour": "#00ff00", "start": 3, "duration": 1 })",
                                      R"({ "name": "Wall", "template": "test/Block", "position": [0, 1.6, 6],
                                           "scale": [4, 4, 0.2] })");
    Screenshot::UseEyesOf(32);
    // The wall without fog, kept to show that its own colour fades later.
    const Colour plain = Screenshot().centre();
    StepTo(director, 1.6);
    EXPECT_TRUE(Environment::Current().fog.enabled);
    EXPECT_EQ(Environment::Current().fog.end, 4) << "a blend above 1 holds the fog at its target";
    EXPECT_GT(Screenshot().centre().b, 0.9f);
    EXPECT_LT(Screenshot().centre().r, plain.r);

    StepTo(director, 3.1);
    EXPECT_EQ(Camera::Main()->farClip, 3);
    const Colour beyond = Screenshot().centre();
    EXPECT_GT(beyond.g, 0.9f) << "the wall is beyond the far plane, before the sky's colour";
    EXPECT_LT(beyond.r + beyond.b, 0.3f);
}

TEST_F(PresentationClips, TheSkyClipShowsTheMaterialOfItsName)
{
    // The second clip aims a constant curve of 1 at the colour _ZenithColor during the same
    // second, and the sky must still come out red, with little green.
    Play(
        R"({ "type": "RenderingSettingsAsset", "_setSkyboxMaterial": true, "_skyboxMaterial": "common/resources/RedSky",
              "start": 0.5, "duration": 1 },
            { "type": "SkyboxMaterialPropertyAsset", "_propertyName": "_ZenithColor", "_curve": 1, "start": 0.5, "duration": 1 })",
        "", R"(, { "name": "Sky", "components": { "MeshRenderer": { "mesh": "common/meshes/Sphere", "enabled": false,
                                                       "castsShadows": false }, "QuestSkybox": {} } })");
    Screenshot::UseEyesOf(32);
    // The small forward part keeps the view off the exact vertical, where a heading is undefined.
    player.LookAt(PlayerRig::headset()->position() + Vec3(0, 1, 0.3f));
    StepSeconds(1);
    EXPECT_GT(Screenshot().centre().r, 0.8f);
    EXPECT_LT(Screenshot().centre().g, 0.3f);
}

TEST_F(PresentationClips, PortalsAndZonesFollowTheirClipsAndBrokenReferencesOnlySayWhatIsWrong)
{
    // Apart from the two clips for Portal and the entry for Zone, each clip or entry lacks a
    // fitting target or names nothing at all. They start together at 0.5, so one that broke off
    // the frame would show in the others.
    Play(R"({ "type": "QuestCullingAsset", "_questOcclusionPortal": "./Portal", "start": 0.5, "duration": 1 },
            { "type": "QuestCullingAsset", "_questOcclusionPortal": "./Portal", "_portalOpen": true, "start": 2, "duration": 1 },
            { "type": "CullingZoneAsset", "_name": "Zones", "_entries": [{ "_cullingZone": "./Nowhere", "_show": true },
                { "_cullingZone": "./Portal", "_show": true }, { "_cullingZone": "./Zone", "_show": true }], "start": 0.5, "duration": 1 },
            { "type": "QuestCullingAsset", "start": 0.5, "duration": 1 },
            { "type": "FadeAsset", "_direction": "Out", "start": 0.5, "duration": 1 },
            { "type": "VideoPlayerAsset", "_player": "./Nowhere", "start": 0.5, "duration": 1 },
            { "type": "AudioMixerAsset", "_parameterName": "MusicVolume", "start": 0.5, "duration": 1 },
            { "type": "AudioMixerAsset", "_mixer": "test/Mixer", "_parameterName": "Nothing", "start": 0.5, "duration": 1 },
            { "type": "AudioMixerSnapshotAsset", "start": 0.5, "duration": 1 },
            { "type": "RenderingSettingsAsset", "_setSkyboxMaterial": true, "start": 0.5, "duration": 1 })",
         R"({ "name": "Portal", "components": { "OcclusionPortal": {}, "QuestOcclusionPortal": {} } },
            { "name": "Zone", "components": { "CullingZone": {} } })");
    const OcclusionPortal& portal = Find<OcclusionPortal>("Director/Portal");
    // This stops inside the first portal clip, which leaves out _portalOpen and so closes the
    // portal. The next 1.5 s lead to 2.5, inside the clip that opens it.
    StepSeconds(1);
    EXPECT_FALSE(portal.isOpen);
    StepSeconds(1.5f);
    EXPECT_TRUE(portal.isOpen);
    // ElementsAre wants exactly these errors in this order. A zone list goes on after a bad entry,
    // since both Nowhere and Portal report. Clips without a portal, fade system, video player,
    // mixer, snapshot or sky material must add no error, whereas an unknown parameter of an
    // existing mixer does.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("CullingZoneAsset Zones: Can't find object in list!"),
                            HasSubstr("CullingZoneAsset Zones: Couldn't find culling zone attached to object Portal"),
                            HasSubstr("Couldn't find exposed mixer value 'Nothing' in AudioMixerBehaviour!")));
}

}
}
