/*
 * Plays a short generated clip through players loaded from JSON and checks their state, picture,
 * speed and errors while time is stepped. The clip is encoded with ffmpeg and written for each
 * test under streaming/Video, where "_videoFilename" names it without its extension. Tests drive
 * the game-side player and compare it with the engine's VideoPlayer on the same object, or with
 * the colour on screen. The clip's colours tell its position, so a picture can stand for a time.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/FileSource.h"
#include "engine/render/RenderTest.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "support/Process.h"

namespace qel {
namespace {

using State = VaskVideoPlayer::PlayState;

/// 32 by 32 pixels at 10 a second: red for 0.5 s, then green, then blue.
std::string Encode()
{
    // Three bytes a pixel. Frame 7, for example, has 7 / 5 = 1, so its second channel is full and
    // each of its pixels reads 00 ff 00.
    std::string raw;
    for (int frame = 0; frame < 15; ++frame)
        for (int pixel = 0; pixel < 32 * 32; ++pixel)
            for (int channel = 0; channel < 3; ++channel)
                raw += channel == frame / 5 ? '\xff' : '\0';

    const TempDir scratch;
    WriteFile(scratch / "raw", raw);
    // Raw video has no header, so format, size and rate must be given before "-i", as options of
    // the input. Encoding to yuv420p shifts the colours slightly, which is why the tests compare
    // them with a tolerance.
    Process ffmpeg({"/usr/bin/env", "ffmpeg", "-nostdin", "-f", "rawvideo", "-pixel_format", "rgb24", "-video_size",
                    "32x32", "-framerate", "10", "-i", scratch / "raw", "-pix_fmt", "yuv420p",
                    scratch / "Colours.mp4"});
    EXPECT_EQ(ffmpeg.Wait(), 0) << ffmpeg.output();
    return ReadFile(scratch / "Colours.mp4");
}

class Videos : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        Write("streaming/Video/Colours.mp4", kVideo);
        Write("test/Screen", R"({ "type": "Material", "shader": "Qel/Video" })");
    }

    // The doubled braces come out of fmt as single ones; fields is pasted as it stands into the
    // component's own braces.
    VaskVideoPlayer& Add(std::string_view name, std::string_view fields)
    {
        Load(fmt::format(R"({{ "name": "{}", "components": {{ "VaskVideoPlayer": {{ {} }} }} }})", name, fields));
        return Find<VaskVideoPlayer>(name);
    }

    /// The newest: one that it has replaced is still there until the end of the frame.
    static VideoPlayer& EngineOf(VaskVideoPlayer& player)
    {
        return *player.object().GetComponents<VideoPlayer>().back();
    }

    // Encoded once, while static objects are initialised, and shared by the tests.
    static inline const std::string kVideo = Encode();
};

// The clip is held about 0.1 s into its red part. If it ran on during the paused second it would
// be blue by then; after resuming, 0.1 + 0.5 = 0.6 s falls in the green part.
TEST_F(Videos, AFrameOnAMaterialStandsStillWhileTheGameIsPaused)
{
    Add("Screen",
        R"("_videoFilename": "Colours", "_playOnAwake": true, "_output": [{ "_materialTarget": "test/Screen" }])");
    const Vec3 place(0, 0, 2);
    AddSquare(place, 1, Assets::Load<Material>("test/Screen"));
    const auto shows = [&](Colour colour) {
        return testing::Matches(Near(colour, 0.05f))(Screenshot().AtPoint(place));
    };

    ASSERT_TRUE(StepUntil([&] { return shows(kRed); }, 2));
    StepSeconds(0.1f);
    Time::setScale(0);
    VaskVideoPlayer::PauseAll();
    StepSeconds(1);
    EXPECT_TRUE(shows(kRed));
    EXPECT_EQ(Find<VaskVideoPlayer>("Screen").state(), State::Play) << "a paused video still counts as playing";

    VaskVideoPlayer::ResumeAll();
    Time::setScale(1);
    StepSeconds(0.5f);
    EXPECT_TRUE(shows(kGreen));
}

// A stop asked for straight after Play does not show in the state at once: the player still counts
// as playing for some frames.
TEST_F(Videos, AStopBeforePreparingHasFinishedWaitsForTheSecondPicture)
{
    VaskVideoPlayer& player = Add("Screen", R"("_videoFilename": "Colours")");
    Step();
    player.Play();
    player.Stop();
    EXPECT_EQ(player.state(), State::Play);
    int frames = 0;
    // The comma counts each poll before testing the state, so more than one means that the stop
    // was not there at the first look.
    ASSERT_TRUE(StepUntil([&] { return ++frames, player.state() == State::Stop; }, 1));
    EXPECT_GT(frames, 1);
    EXPECT_FALSE(EngineOf(player).isPlaying());

    player.Play();
    StepSeconds(0.7f);
    ASSERT_GT(EngineOf(player).time(), 0.6);
    // No step lies between this call and the next check, so the rewind from over 0.6 s must happen
    // within Play itself.
    player.Play();
    EXPECT_LT(EngineOf(player).time(), 0.01) << "playing again starts from the beginning";

    player.setVideoFile("Colours");
    player.setLoop(false);
    EXPECT_FALSE(EngineOf(player).loop);
    player.Play();
    // The clip lasts 1.5 s: 1.4 s is just short of its end, and the further 0.2 s goes past it.
    StepSeconds(1.4f);
    EXPECT_EQ(player.state(), State::Play);
    StepSeconds(0.2f);
    EXPECT_EQ(player.state(), State::Stop) << "the end of a video that does not loop stops it";
}

TEST_F(Videos, PauseAllPausesOnlyThosePlaying)
{
    VaskVideoPlayer& playing = Add("Playing", R"("_videoFilename": "Colours", "_playOnAwake": true)");
    VaskVideoPlayer& idle = Add("Idle", R"("_videoFilename": "Colours")");
    Step();
    VaskVideoPlayer::PauseAll();
    // Pausing shows as speed 0 on the engine's player; the idle one keeps speed 1 and so can still
    // be started.
    EXPECT_EQ(EngineOf(playing).speed, 0);
    EXPECT_EQ(EngineOf(idle).speed, 1);

    idle.Play();
    StepSeconds(0.3f);
    EXPECT_GT(EngineOf(idle).time(), 0.2) << "one started while the others are paused plays";
    VaskVideoPlayer::ResumeAll();
    EXPECT_EQ(EngineOf(playing).speed, 1);
}

TEST_F(Videos, AMissingOrDamagedVideoIsLoggedAndCountsAsStopped)
{
    // The first 200 bytes are genuine and the rest is filler, so the file exists but cannot be
    // played.
    Write("streaming/Video/Damaged.mp4", kVideo.substr(0, 200) + std::string(kVideo.size(), 'x'));
    VaskVideoPlayer& missing = Add("Missing", R"("_videoFilename": "Nowhere")");
    VaskVideoPlayer& damaged = Add("Damaged", R"("_videoFilename": "Damaged")");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot open video file")));
    EXPECT_THROW(missing.Check(), ContentError);
    // Check finds no fault with a damaged file, since it throws here just for the missing one; the
    // damage shows up as a logged error instead.
    EXPECT_NO_THROW(damaged.Check());

    // Neither video can deliver a picture, yet a stop must still get through, or whatever waits
    // for the end of the video would wait for ever.
    for (VaskVideoPlayer* player : {&missing, &damaged}) {
        player->Play();
        player->Stop();
        EXPECT_TRUE(StepUntil([&] { return player->state() == State::Stop; }, 1)) << player->name();
    }
    EXPECT_TRUE(WasLogged("VideoPlayer error"));
}

TEST_F(Videos, AStopOfAPlayerThatWasNeverPlayedDoesNotCatchALaterPlay)
{
    VaskVideoPlayer& player = Add("Screen", R"("_videoFilename": "Colours")");
    StepSeconds(0.2f);
    // With nothing playing, this stop must not be kept for later: a leftover one would end the
    // playback begun below within its half second.
    player.Stop();
    EXPECT_EQ(player.state(), State::Stop);
    player.Play();
    StepSeconds(0.5f);
    EXPECT_EQ(player.state(), State::Play);
    EXPECT_TRUE(EngineOf(player).isPlaying());
}

}
}
