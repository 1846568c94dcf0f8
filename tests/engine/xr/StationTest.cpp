/*
 * Runs the built game as a process of its own and judges it from outside, by its exit code, its
 * output and the pixels on virtual screens. The fixture copies the game's data to a temporary
 * folder and puts its own scene in place of the project's first one. A test then calls Start with
 * options and environment, and waits for lines of output or for colours. The game runs alongside
 * the test, so whatever it has yet to say or show is polled for with a time limit.
 */
#include "Monado.h"
#include "engine/data/FileSource.h"
#include "engine/data/Json.h"
#include "support/BuildPaths.h"
#include "support/Near.h"

#include <csignal>
#include <fmt/format.h>

namespace qel {
namespace {

using testing::HasSubstr;

/// Red up and to the left, green up and to the right, grey below, and an overlay on top of the grey's left half.
constexpr std::string_view kScene = R"({ "type": "Scene", "objects": [
    { "name": "Head", "tag": "MainCamera",
      "components": { "PoseTracker": {}, "Camera": { "clear": "Colour", "background": "#808080", "postProcessing": false } } },
    { "name": "Red", "position": [-5, 6.6, 3], "scale": [10, 10, 1], "components": { "MeshRenderer": {
      "mesh": "common/meshes/Quad", "materials": [{ "shader": "Qel/Unlit", "values": { "_Color": "#ff0000" } }] } } },
    { "name": "Green", "position": [5, 6.6, 3], "scale": [10, 10, 1], "components": { "MeshRenderer": {
      "mesh": "common/meshes/Quad", "materials": [{ "shader": "Qel/Unlit", "values": { "_Color": "#00ff00" } }] } } },
    { "name": "Overlay", "position": [-2, -0.4, 3], "scale": [4, 4, 1],
      "components": { "QuadOverlay": { "texture": "Blue" } } }] })";

// The camera's #808080 is 128 / 255, about 0.502, which the tolerance of 0.03 covers.
constexpr Colour kGrey = Colour::Rgb(0.5f, 0.5f, 0.5f);

/// The real program, in a scene of our own, with neither a display nor a runtime unless the test gives it one.
class Stations : public testing::Test {
protected:
    Stations()
    {
        using enum std::filesystem::copy_options;
        // The scene and the texture are written into this copy, so the build's own data stay as
        // they were.
        copy(BuildDir() / "game/data", folder / "data", recursive);
        const Json project = Json::Parse(ReadFile(folder / "data/project.json"), "project.json");
        // The project names its scenes without the extension. Overwriting the first lets the game
        // open kScene with no option to ask for it.
        WriteFile(folder / "data" / (project.Find("scenes")->items()[0].string() + ".json"), kScene);

        const std::string blue = folder / "data/Blue.png";
        EXPECT_EQ(
            Process({"ffmpeg", "-f", "lavfi", "-i", "color=blue:8x8,format=rgb24", "-frames:v", "1", blue}).Wait(), 0);
    }

    void Start(std::vector<std::string> options, std::vector<std::string> environment = {})
    {
        options.insert(options.begin(), {BuildDir() / "game/qel", "--log", "--debug", "--save-dir", folder / "save",
                                         "--data-dir", folder / "data"});
        // The test's own entries go in after these, so a DISPLAY from a VirtualScreen follows the
        // bare one here. Nothing writes none.json, so OpenXR's loader finds no runtime by it.
        environment.insert(environment.begin(), {"DISPLAY", "WAYLAND_DISPLAY=none", "ALSOFT_DRIVERS=null",
                                                 "XR_RUNTIME_JSON=" + (folder / "none.json").string()});
        // A second Start in one test first destroys the earlier Process, then runs in the same
        // folder with whatever the first run left there.
        game.emplace(options, environment);
    }

    /// The rest of the line on which the game says it.
    std::string Await(const std::string& text)
    {
        std::string said;
        // While the text is missing, find gives npos, and a search for the line's end from there
        // fails too, so a line counts only once it is complete. The search begins at the start of
        // the output, so a line said before the call is found as well.
        const bool found = Eventually([&] { return (said = game->output()).find('\n', said.find(text)) != said.npos; });
        if (!found)
            throw std::runtime_error(fmt::format("the game never said \"{}\":\n{}", text, said));
        said.erase(0, said.find(text) + text.size());
        said.erase(said.find('\n'));
        // A tiny negative number prints as -0.00. Dropping the sign makes (-0.00, 1.00) read
        // (0.00, 1.00), so tests can compare text.
        for (size_t at = 0; (at = said.find("-0.00")) != said.npos;)
            said.erase(at, 1);
        return said;
    }

    /// The scene comes to fill this part of the screen, the right way up and in the right colours.
    void ExpectScene(const VirtualScreen& screen, Colour overlay, Vec2 size = Vec2(1), Vec2 corner = {})
    {
        const auto at = [&](float x, float y) { return screen.ColourAt(corner + size * Vec2(x, y)); };
        const auto quarters = [&] {
            // In the order red, green, overlay, grey. A picture that is mirrored or upside down
            // puts the wrong colour at some of these places.
            return std::vector{at(0.25f, 0.3f), at(0.7f, 0.3f), at(0.3f, 0.7f), at(0.7f, 0.7f)};
        };
        const auto areRight =
            testing::ElementsAre(Near(kRed, 0.03f), Near(kGreen, 0.03f), Near(overlay, 0.03f), Near(kGrey, 0.03f));
        // testing::Value only answers yes or no, so the tries made before the scene has appeared
        // record no failure.
        EXPECT_TRUE(Eventually([&] { return testing::Value(quarters(), areRight); }))
            << testing::PrintToString(quarters()) << game->output();
    }

    // Declared before the game, so that it is destroyed after it.
    TempDir folder;
    std::optional<Process> game;
};

TEST_F(Stations, OneThatIsInsistedOnAndMissingIsAnError)
{
    // Without these options the same lack of headset and display ends with 0, as the next test
    // shows.
    for (const auto& [option, says] : {std::pair{"--xr", "no headset: "}, {"--desktop", "no window: "}}) {
        Start({option});
        EXPECT_EQ(game->Wait(), 1);
        EXPECT_THAT(game->output(), HasSubstr(says));
    }
}

TEST_F(Stations, WithNeitherTheFirstScreenIsWrittenToAFile)
{
    Start({});
    EXPECT_EQ(game->Wait(), 0) << game->output();
    EXPECT_THAT(game->output(), HasSubstr("neither a headset nor a display"));
    EXPECT_THAT(ReadFile(Await("The first screen is in ")), testing::StartsWith("\x89PNG"));
}

TEST_F(Stations, TheWindowShowsTheGameAndTakesKeysAndTheMouse)
{
    const VirtualScreen screen({1280, 720});

    auto environment = Resident({SoftwareOpenGl()});
    environment.push_back(screen.variable());
    Start({}, environment);
    Await("Started");
    // Keys go to the window that has the focus, so this has to come before any of them.
    screen.Send("search --sync --onlyvisible --name Qel windowfocus --sync");

    // The list of keys dims the red until it is dismissed.
    EXPECT_TRUE(Eventually([&] { return screen.ColourAt({0.7f, 0.3f}).g > 0.9f; }));
    // A spot near the left edge, where the undimmed quad has a red of 1. The wait for green above
    // makes sure that the scene is already drawn.
    EXPECT_LT(screen.ColourAt({0.015f, 0.3f}).r, 0.6f);
    screen.Send("key h");
    ExpectScene(screen, kBlue);

    // The key w is still held when 3 is pressed, so the line logged for the press carries the
    // stick pushed fully ahead.
    screen.Send("keydown w key 3");
    EXPECT_THAT(Await("Left One down"), HasSubstr("stick (0.00, 1.00, 0.00)"));

    // A quarter turn to the right.
    screen.Send("keyup w mousemove_relative 900 0");
    // Green has no red in it, so a value above 0.4 here means that the quad has gone and the grey
    // background has come into its place.
    EXPECT_TRUE(Eventually([&] { return screen.ColourAt({0.7f, 0.3f}).r > 0.4f; }));
    screen.Send("click 3");
    EXPECT_THAT(Await("Right Trigger down"), HasSubstr("at (0.45, 1.45, -0.20) aiming (1.00, "));

    // At depth 0 the search finds only the root window. Giving that the focus takes it away from
    // the game.
    screen.Send("search --maxdepth 0 --name .* windowfocus");
    Await("focus lost");
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->output();
}

TEST_F(Stations, FramesReachTheCompositorAndTheMirrorTheRightWayUp)
{
    // Monado's screen holds the two eyes side by side, so each is looked for in one half. For the
    // right eye, 0.25 across becomes 0.5 + 0.5 * 0.25 = 0.625.
    const Monado monado;
    const VirtualScreen desk({960, 540});
    auto environment = monado.environment();
    environment.push_back(desk.variable());
    Start({}, environment);

    // The overlay goes to the compositor alone.
    for (const float eye : {0.f, 0.5f})
        ExpectScene(monado.screen(), kBlue, {0.5f, 1}, {eye, 0});
    ExpectScene(desk, kGrey);
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->output();
}

TEST_F(Stations, AHandArrivesInOurAxesAndALostRuntimeEndsTheGameInGoodOrder)
{
    Monado monado;
    const VirtualScreen desk({960, 540});
    auto environment = monado.environment();
    environment.push_back(desk.variable());
    Start({"--xr"}, environment);
    // OpenXR delivers input only to a session that has the focus, so nothing is sent before this.
    Await("focus gained");
    Await("Index controllers");

    // In OpenXR's axes: ahead and to the right, turned to aim left, moving forward and turning further left.
    Monado::Controller& hand = monado.devices.right;
    hand.pose = {{0, std::sqrt(0.5f), 0, std::sqrt(0.5f)}, {0.3f, 1.2f, -0.4f}};
    hand.velocity = {0, 0, -2};
    hand.angularVelocity = {0, Radians(90), 0};
    hand.stick = {0.5f, 0.25f};
    monado.SendDevices();
    hand.a = true;
    monado.SendDevices();
    // The pose was sent ahead of this press, so once the press is logged the trigger's line can be
    // compared word for word.
    Await("Right One down");
    hand.trigger = 1;
    monado.SendDevices();
    // The z axis is reversed between the two systems: -0.4 arrives as 0.40 and a speed of -2 as
    // 2.00. The turn about y changes its sign with it, from 90 to -90, while x and y stay as they
    // are.
    EXPECT_EQ(Await("Right Trigger down "),
              "at (0.30, 1.20, 0.40) aiming (-1.00, 0.00, 0.00) moving (0.00, 0.00, 2.00) "
              "turning (0.00, -90.00, 0.00) stick (0.50, 0.25, 0.00)");

    // A runtime lost on the way ends the game with 0 even under --xr, unlike one that is missing
    // at the start.
    monado.Crash();
    EXPECT_EQ(game->Wait(), 0) << game->output();
    EXPECT_THAT(game->output(), HasSubstr("The headset is lost"));
}

}
}
