/*
 * Runs the built game as a child process, headless and with its saves in a temporary folder, and
 * judges it from outside by exit code, output, save file and screenshots. Each test builds its
 * command line with Headless and hands it to a Process, whose Wait gives the exit code. The game
 * and its data must have been built first.
 */
#include "engine/data/FileSource.h"
#include "engine/render/Texture.h"
#include "support/BuildPaths.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace qel {
namespace {

using testing::HasSubstr;

std::vector<std::string> Headless(const TempDir& saves, std::vector<std::string> options)
{
    options.insert(options.begin(), {BuildDir() / "game/qel", "--headless", "--save-dir", saves.path()});
    return options;
}

TEST(Program, RunsOrSaysWhyNot)
{
    const TempDir folder;
    std::filesystem::copy(BuildDir() / "game/data", folder / "broken", std::filesystem::copy_options::recursive);
    // The bad value is on the second line of this text, hence the ":2: " that the last case looks
    // for.
    WriteFile(folder / "broken/common/Boot.json", "{ \"type\": \"Scene\",\n \"objects\": 3 }");

    // In these cases 2 answers options that are not understood, and 1 a level or data that cannot
    // be found or loaded. CommonScene is a scene that the game loads at boot, yet it is refused as
    // a level.
    const struct {
        std::vector<std::string> options;
        int exitCode;
        std::string says;
    } cases[] = {
        {{"--frames", "10", "--seed", "7"}, 0, ""},
        {{"--help"}, 0, "--save-dir"},
        {{"--version"}, 0, "Qel 0."},
        {{"--fast"}, 2, "--fast"},
        {{"--frames", "-1"}, 2, "--frames: -1 is not a whole number"},
        {{"--seed", "x"}, 2, "--seed"},
        {{"--level", "Atlantis"}, 1, "there is no level \"Atlantis\""},
        {{"--level", "CommonScene"}, 1, "there is no level"},
        {{"--data-dir", folder / "nowhere"}, 1, "nowhere: the game's data is not here"},
        {{"--data-dir", folder / "broken"}, 1, "common/Boot.json:2: "},
    };
    for (const auto& [options, exitCode, says] : cases) {
        Process game(Headless(folder, options));
        EXPECT_EQ(game.Wait(), exitCode) << game.output();
        EXPECT_THAT(game.output(), HasSubstr(says));
    }
}

TEST(Program, NeedsOpenGlOnlyForAScreenshot)
{
    const TempDir folder;
    // Points the EGL loader at a driver file that does not exist, so that it finds no driver even
    // on a machine with one.
    const std::vector<std::string> noDriver = {"__EGL_VENDOR_LIBRARY_FILENAMES=" + (folder / "none").string()};
    const auto withShot = Headless(folder, {"--frames", "2", "--screenshot", folder / "shot.png"});
    EXPECT_EQ(Process(Headless(folder, {"--frames", "2"}), noDriver).Wait(), 0);

    Process blind(withShot, noDriver);
    EXPECT_EQ(blind.Wait(), 1);
    EXPECT_THAT(blind.output(), HasSubstr("cannot draw off screen"));

    ASSERT_EQ(Process(withShot).Wait(), 0);
    const auto shot = std::static_pointer_cast<Texture>(Texture::Decode(ReadFile(folder / "shot.png"), ".png"));
    // Two square eye pictures side by side make it twice as wide as high.
    EXPECT_EQ(shot->width(), 2 * shot->height());
}

TEST(Program, BootsToTheTitle)
{
    const TempDir folder;
    Process game(Headless(folder, {"--log", "--frames", "400"}));
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(
        game.output(),
        testing::ContainsRegex("LoadSceneAsync CommonScene.*LoadSceneAsync Frontend.*Jumping to checkpoint: Start"));
}

TEST(Program, StartsInALevelSavesAndShowsIt)
{
    const TempDir folder;
    Process game(Headless(folder, {"--level", "Harbour", "--frames", "400", "--screenshot", folder / "quay.png"}));
    ASSERT_EQ(game.Wait(), 0) << game.output();
    EXPECT_TRUE(exists(folder / "save0.dat"));

    // In the left eye: a bright sky, over stone that is darker but lit.
    const auto picture = std::static_pointer_cast<Texture>(Texture::Decode(ReadFile(folder / "quay.png"), ".png"));
    // A quarter of the width is the middle of the left eye. Heights count from the bottom, so 0.7
    // of a picture 1000 high reads row 700, in the sky.
    const auto brightness = [&](float height) {
        return picture->PixelAt(picture->width() / 4, int(float(picture->height()) * height)).g;
    };
    EXPECT_GT(brightness(0.7f), brightness(0.2f));
    EXPECT_GT(brightness(0.2f), 0.1f);
}

TEST(Program, QuitsInGoodOrderOnASignal)
{
    const TempDir folder;
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game(Headless(folder, {"--log"}));
        // The signal is meant for a game that is up, so this waits for "Started" in the log, with
        // 3000 tries of 10 ms, or about 30 seconds, as the limit.
        for (int tries = 0; tries < 3000 && game.output().find("Started") == std::string::npos; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
    }
}

}
}
