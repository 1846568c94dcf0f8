/*
 * Encodes a short clip with ffmpeg, puts it among the streaming files and plays it through a
 * VideoPlayer, whose texture is then read at single pixels. The colour of the lower half tells
 * which half second is shown, so a test steps the engine, looks at the colour and compares the
 * number of pictures reported. Later tests swap, cut or spoil the file and expect one error that
 * names it.
 */
#include "engine/data/FileSource.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/Process.h"

namespace qel {
namespace {

/// 50 by 32 pixels, for 1.5 s. The upper half is white, and the lower is red, green and blue for 0.5 s each.
std::string Encode()
{
    std::string raw;
    // Ten frames a second make 15 frames, and frame / 5 picks the channel: frame 7 gives 1, so its
    // lower half is green. Rows run from the top here, so the first 16 are the white ones.
    for (int frame = 0; frame < 15; ++frame)
        for (int pixel = 0; pixel < 50 * 32; ++pixel)
            for (int channel = 0; channel < 3; ++channel)
                raw += pixel < 50 * 16 || channel == frame / 5 ? '\xff' : '\0';

    const TempDir folder;
    WriteFile(folder / "raw", raw);
    // Without scene cut detection a change of colour does not bring a key frame of its own, which
    // the seeking test needs. With faststart the index comes before the pictures, so cutting the
    // end of the file leaves the index whole.
    Process ffmpeg(
        {"/usr/bin/env", "ffmpeg",        "-nostdin",   "-f",        "rawvideo",   "-pixel_format",      "rgb24",
         "-video_size",  "50x32",         "-framerate", "10",        "-i",         folder / "raw",       "-pix_fmt",
         "yuv420p",      "-sc_threshold", "0",          "-movflags", "+faststart", folder / "Lights.mp4"});
    EXPECT_EQ(ffmpeg.Wait(), 0) << ffmpeg.output();
    return ReadFile(folder / "Lights.mp4");
}

class Video : public EngineTest {
protected:
    Video()
    {
        Write("streaming/Video/Lights.mp4", bytes);
        Load(R"({ "components": { "VideoPlayer": { "url": "Video/Lights.mp4" } } })");
        player = Find<VideoPlayer>();
        player->frameReady.Add([this] { ++frames; });
    }

    // The last of 50 columns, where a wrong row length would show. Textures count rows from the
    // bottom, so row 4 is in the coloured half and row 28 in the white one.
    Colour PixelInRow(int y) const { return player->texture()->PixelAt(49, y); }

    bool Shows(Colour colour) const { return testing::Matches(Near(colour, 0.04f))(PixelInRow(4)); }

    // Initialised before the constructor's body runs, which writes it to the file that the player
    // opens.
    const std::string bytes = Encode();
    Ref<VideoPlayer> player;
    int frames = 0;
};

TEST_F(Video, PreparesItsFirstPictureTheRightWayUp)
{
    int preparations = 0;
    player->prepared.Add([&] { ++preparations; });
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    StepSeconds(1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_THAT(PixelInRow(4), Near(kRed, 0.04f));
    EXPECT_THAT(PixelInRow(28), Near(kWhite, 0.04f));
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(frames, 1);
}

TEST_F(Video, PlaysEachPictureInItsTimeAndEnds)
{
    for (int round = 1; round <= 2; ++round) {
        player->Play();
        StepSeconds(0.45f);
        EXPECT_TRUE(Shows(kRed));
        // These steps go from 0.45 s to 0.55 s, so they include the change from red to green.
        EXPECT_EQ(CountAllocations([&] { StepSeconds(0.1f); }), 0);
        EXPECT_TRUE(Shows(kGreen));
        StepSeconds(0.9f);
        EXPECT_TRUE(player->isPlaying());
        StepSeconds(0.2f);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_TRUE(Shows(kBlue));
        EXPECT_EQ(frames, 15 * round);
    }
}

TEST_F(Video, LoopsAtItsSpeed)
{
    // The game's time stands still, and the video has to run on regardless.
    Time::setScale(0);
    player->Play();
    player->loop = true;
    player->speed = 3;
    StepSeconds(1.25f);
    // 1.25 s at triple speed is 3.75 s, which is 0.75 s after two rounds of 1.5 s. The tolerance
    // leaves room for a step's delay at the start.
    EXPECT_NEAR(player->time(), 0.72, 0.05);
    EXPECT_TRUE(Shows(kGreen));

    player->speed = 0;
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows(kGreen));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(Video, SeeksBetweenKeyFramesAndWindsBackWhenStopped)
{
    // The player is not playing, so a single step has to fetch the picture. 0.49 is still in the
    // fifth frame and 0.5 begins the sixth; times outside the clip give its last or first picture.
    for (const auto& [time, colour] : {std::pair(1.0, kBlue), {0.49, kRed}, {0.5, kGreen}, {99, kBlue}, {-1, kRed}}) {
        player->setTime(time);
        Step();
        EXPECT_TRUE(Shows(colour)) << time;
    }
    player->Play();
    StepSeconds(1.2f);
    player->Stop();
    Step();
    // Stopping leaves the last picture in place; the return to the beginning shows once it plays
    // again.
    EXPECT_TRUE(Shows(kBlue));
    player->Play();
    Step();
    EXPECT_TRUE(Shows(kRed));
}

TEST_F(Video, AVideoOpenedAgainStartsAtItsBeginningUnlessItsFileHasChanged)
{
    player->Play();
    StepSeconds(1.2f);
    ASSERT_TRUE(Shows(kBlue));
    player->setUrl("Video/Lights.mp4");
    player->Play();
    Step();
    EXPECT_TRUE(Shows(kRed));

    std::vector<std::string> errors;
    player->errorReceived.Add([&](const std::string& message) { errors.push_back(message); });
    player->setUrl("Video/Lights.mp4");
    // Written after setUrl and before Play, so the change has to be noticed when playing starts,
    // though the same address was played before.
    Write("streaming/Video/Lights.mp4", bytes.substr(0, bytes.size() - 20));
    player->Play();
    Step(3);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Lights.mp4")));
}

TEST_F(Video, ABadFileIsReportedAndSurvived)
{
    Write("streaming/Cut.mp4", bytes.substr(0, bytes.size() - 20));
    Write("streaming/Clipped.mp4", bytes.substr(0, 100));
    // A playlist that names a good video: it has to be refused, not followed.
    Write("streaming/Foreign.mp4", "#EXTM3U\nVideo/Lights.mp4");
    // Just past the tag that opens the picture data. What comes before is kept and the rest
    // overwritten at the same length, so the index still fits but the pictures cannot be decoded.
    const size_t pictures = bytes.rfind("mdat") + 4;
    Write("streaming/Damaged.mp4", bytes.substr(0, pictures) + std::string(bytes.size() - pictures, 'x'));

    std::vector<std::string> errors;
    player->errorReceived.Add([&](const std::string& message) { errors.push_back(message); });
    for (const char* file : {"Missing.mp4", "Cut.mp4", "Clipped.mp4", "Foreign.mp4", "Damaged.mp4"}) {
        player->setUrl(file);
        player->Play();
        Step(3);
        // Taking the errors out leaves the list empty for the next file, so each has to give
        // exactly one message.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(file)));
        EXPECT_FALSE(player->isPlaying() || player->isPrepared()) << file;
    }

    player->setUrl("Video/Lights.mp4");
    player->Play();
    Step();
    EXPECT_TRUE(Shows(kRed));
}

}
}
