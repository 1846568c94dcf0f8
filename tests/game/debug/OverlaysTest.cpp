/*
 * Checks the displays that lie over the game: the frame figures, the console, the on-screen log
 * and a few small watchers. The overlay tests switch the figures on from the debug menu, run
 * frames of a chosen length and compare single lines of the label. The log tests need no player:
 * they write messages and read the label that shows them. The figures cover the frames just run,
 * so each check depends on the steps before it.
 */
#include "DebugMenu.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/system/Platform.h"
#include "engine/ui/Rectangle.h"
#include "game/core/GlobalsManager.h"
#include "game/debug/ConsoleViewer.h"
#include "game/debug/QuestOnScreenLog.h"
#include "support/Screenshot.h"

namespace qel {
namespace {

using testing::ContainsRegex;
using testing::Not;
using testing::StartsWith;

class Overlays : public DebugMenu {
protected:
    void StartOverlay()
    {
        Start(
            R"({ "template": "common/debug/DebugDisplay" }, { "name": "Overlay", "template": "common/debug/Overlays" })");
        PressBothGrips();
    }

    /// Frames of this many seconds each.
    void StepAt(float seconds, int frames)
    {
        // Steps the engine directly, so that the length of each frame is known and the figures can
        // be worked out exactly.
        for (int frame = 0; frame < frames; ++frame)
            engine().Step(seconds);
    }

    // Cuts off as many lines as index says and returns the next without its line break. Past the
    // end, find gives npos and npos + 1 is 0, so nothing more is cut and the last line comes back.
    std::string line(int index)
    {
        std::string_view text = Find<Label>("Figures").text();
        for (int skipped = 0; skipped < index; ++skipped)
            text.remove_prefix(text.find('\n') + 1);
        return std::string(text.substr(0, text.find('\n')));
    }
};

TEST_F(Overlays, TheFrameRateRowShowsFiguresOverTheLastSixtyFrames)
{
    StartOverlay();
    EXPECT_FALSE(Find("Frame rate").isActiveSelf());
    ClickRow("Frame Rate Display");
    EXPECT_EQ(rows()[RowNamed("Frame Rate Display")], "Frame Rate Display=On");
    EXPECT_TRUE(Find("Frame rate").isActiveSelf());

    // Before the ring has filled, the averages are over the frames so far.
    StepAt(1.f / 72, 10);
    EXPECT_EQ(line(0), "\t\t\t\t\t\t\t\t\t\t\tLive\t\t\tAvg\t\t\tMin\t\t\tMax");
    // The four figures are the live value, the average, the least and the greatest. A frame of
    // 1/72 second takes 13.9 ms.
    EXPECT_EQ(line(1), "Dynamic Resolution (%):\t100.0\t\t100.0\t\t100.0\t\t100.0");
    EXPECT_EQ(line(2), "Frame Timing (ms):\t\t\t13.9\t\t\t13.9\t\t\t13.9\t\t\t13.9");
    // No frame has been drawn for the card to time, so the live value reads -1 and the average
    // stays at 0.
    EXPECT_THAT(line(3), StartsWith("GPU Timing (ms):\t\t\t\t-01.0\t\t\t00.0\t\t\t"));
    EXPECT_EQ(line(4), "No Specific CPU Data Available");
    EXPECT_THAT(line(5), ContainsRegex("^Bad frames: [0-9]+ \t\t\t Build Number: " + platform::ApplicationVersion()));

    // At 90 frames a second none are slower than the target of 80, and the old ones have left the ring.
    StepAt(1.f / 90, 60);
    // Sixty frames of 11.1 ms replace all that the average covers, but the greatest still
    // remembers the 13.9 from before.
    EXPECT_EQ(line(2), "Frame Timing (ms):\t\t\t11.1\t\t\t11.1\t\t\t11.1\t\t\t13.9");
    EXPECT_THAT(line(5), StartsWith("Bad frames: 0 "));
    StepAt(1.f / 72, 30);
    // Half of the sixty frames now take 13.9 ms and half 11.1, so the average is 12.5. The target
    // of 80 a second allows 12.5 ms, so just the 30 longer ones are bad.
    EXPECT_EQ(line(2), "Frame Timing (ms):\t\t\t13.9\t\t\t12.5\t\t\t11.1\t\t\t13.9");
    EXPECT_THAT(line(5), StartsWith("Bad frames: 30 "));

    // A paused game is still drawn, and its frames still take their time.
    Time::setScale(0);
    // One more long frame lifts the average only to about 12.55, which still shows as 12.5. A time
    // scaled by 0 would show a live value of 0 instead.
    StepAt(1.f / 72, 1);
    EXPECT_THAT(line(2), StartsWith("Frame Timing (ms):\t\t\t13.9\t\t\t12.5\t\t\t11.1"));
    Time::setScale(1);

    ClickRow("Frame Rate Display");
    EXPECT_FALSE(Find("Frame rate").isActiveSelf());
    // Once switched off, the label keeps its last text, which shows that the figures are no longer
    // worked out.
    const std::string off = Find<Label>("Figures").text();
    StepAt(1.f / 72, 5);
    EXPECT_EQ(Find<Label>("Figures").text(), off);

    // The row belongs to the overlay and has to leave the menu with it, or a click would reach a
    // destroyed object.
    Find("Overlay").Destroy();
    Step();
    EXPECT_THROW(RowNamed("Frame Rate Display"), std::logic_error);
}

TEST_F(Overlays, TheBuildNumberComesFromTheStreamingAssets)
{
    // Written before the engine starts. Without this file the application's version is shown in
    // its place, as the test before expects.
    Write("streaming/buildid.txt", "4711");
    StartOverlay();
    ClickRow("Frame Rate Display");
    Step();
    EXPECT_THAT(line(5), HasSubstr("Build Number: 4711"));
}

TEST_F(Overlays, DrawnFramesBringTheCardsAndTheProcessorsTimes)
{
    StartOverlay();
    Screenshot::UseEyesOf(32);
    ClickRow("Frame Rate Display");
    // Capture draws the frame, which Step alone does not, and several are drawn so that measured
    // times can come in. The patterns leave no room for a minus sign, so the -01.0 of an
    // unmeasured card would fail.
    for (int frame = 0; frame < 5; ++frame) {
        Graphics::Get().Capture();
        Step();
    }
    EXPECT_THAT(line(3), ContainsRegex("^GPU Timing \\(ms\\):\t\t\t\t[0-9]{2,}\\.[0-9]\t"));
    EXPECT_THAT(line(4), ContainsRegex("^CPU Timing \\(ms\\):\t\t\t\t[0-9]{2,}\\.[0-9]\t"));
}

using LogPanels = EngineTest;

TEST_F(LogPanels, TheConsoleCollapsesRepeatsColoursByKindAndDropsTheOlderHalf)
{
    Load(R"({ "name": "Console", "components": { "Canvas": {}, "Rectangle": {}, "ScrollView": { "content": "./Text" },
              "ConsoleViewer": { "scrollWindow": ".", "consoleRect": "./Text", "consoleOutput": "./Text",
                                 "lineBuffer": 6, "collapseLog": true } },
              "children": [{ "name": "Text", "components": { "Rectangle": {}, "Label": {} } }] })");
    const auto lines = [this] { return Find<Label>("Text").text(); };
    // The repeat adds no line of its own, so two equal messages show once.
    Log::Info("one");
    Log::Info("one");
    Log::Warning("two");
    EXPECT_EQ(lines(), "<color=#000000FF>one</color>\n<color=#FFFF00FF>two</color>\n");
    EXPECT_GT(Find<Rectangle>("Text").size().y, 0);

    // The repeat counts towards the sixth message, whose trim drops the first three lines.
    for (const char* text : {"three", "four", "five"})
        Log::Info("{}", text);
    EXPECT_EQ(lines(), "<color=#000000FF>four</color>\n<color=#000000FF>five</color>\n");
    // The count starts afresh after the trim, so a further message does not drop lines again.
    Log::Info("six");
    EXPECT_THAT(lines(), HasSubstr("four"));

    Find("Console").SetActive(false);
    // A console that is switched off takes in no messages, and its text area has shrunk to
    // nothing.
    Log::Info("unseen");
    EXPECT_EQ(Find<Rectangle>("Text").size(), Vec2());
    EXPECT_THAT(lines(), Not(HasSubstr("unseen")));
}

TEST_F(LogPanels, TheOnScreenLogStartsHiddenAndAddsLines)
{
    Load(R"({ "name": "Panel", "template": "common/debug/OnScreenLog" })");
    EXPECT_FALSE(Find("Panel").isActiveSelf());
    QuestOnScreenLog& panel = Find<QuestOnScreenLog>("Panel");
    panel.Log("first");
    panel.LogError("second");
    const std::vector<std::string> values{"3", "x"};
    panel.LogFormat("third {0} {1}", values);
    // There are only two values, so {2} has none. The line is still added, with the fault noted in
    // it, and nothing is thrown.
    panel.LogErrorFormat("fourth {2}", values);
    EXPECT_EQ(Find<Label>("Lines").text(), "\nfirst\nError: second\nthird 3 x\nError: fourth {2} (argument not found)");
}

TEST_F(LogPanels, TheGlobalManagerWritesOnItsLog)
{
    // The scene has no globals of its own, so they are made for it and bring along the log panel
    // that reports their creation.
    Load(R"({ "name": "Nothing" })");
    ASSERT_TRUE(GlobalsManager::GetInstance());
    EXPECT_THAT(Find<Label>("Lines").text(), HasSubstr("Creating GlobalsManager"));
}

TEST_F(LogPanels, WatchersShowTheClipPlanesAndLogSwitching)
{
    Load(R"({ "name": "Eye", "tag": "MainCamera", "components": { "Camera": { "nearClip": 0.1, "farClip": 250 } } },
            { "name": "Planes", "components": { "Canvas": {}, "Label": {}, "DebugNearFarPlanes": { "text": "." } } },
            { "name": "Lamp", "components": { "DebugEnable": {} } })");
    Step();
    EXPECT_EQ(Find<Label>("Planes").text(), "Near clip plane: 0.1 Far clip plane: 250");
    // Changed while running, so the label must read the camera afresh and not keep the values it
    // started with.
    Find<Camera>("Eye").farClip = 90;
    Find("Lamp").SetActive(false);
    Step();
    EXPECT_EQ(Find<Label>("Planes").text(), "Near clip plane: 0.1 Far clip plane: 90");
    EXPECT_TRUE(WasLogged("Lamp enabled") && WasLogged("Lamp disabled"));
}

}
}
