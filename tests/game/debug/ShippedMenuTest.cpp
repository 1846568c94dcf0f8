/*
 * Boots a level with the debug option on, opens the debug menu by hand gestures and works its rows
 * the way a player would. The helpers find rows by the text of their labels under the object Rows,
 * and read the live scene afresh on each call, so they follow whatever the menu shows at that
 * moment. Order matters: the menu must be open before a row is sought, and a row must be scrolled
 * into view before it is aimed at.
 */
#include "engine/ui/Label.h"
#include "game/debug/DebugDisplay.h"
#include "game/debug/FrameRateDisplay.h"
#include "support/GameTest.h"

namespace qel {
namespace {

using enum ControllerButton;
using testing::AllOf;
using testing::Contains;
using testing::StartsWith;

class ShippedMenu : public GameTest {
protected:
    ShippedMenu() { options.debug = true; }

    // The left grip is held while the right one is clicked, then let go. The wait gives the menu
    // time before rows are read or clicked.
    void Open()
    {
        player.Press(Grip, Hand::Left);
        player.Click(Grip, Hand::Right);
        player.Release(Grip, Hand::Left);
        player.Wait(0.3f);
    }

    std::vector<std::string> names()
    {
        std::vector<std::string> texts;
        for (const Object& row : Find("Rows").children())
            texts.push_back(row.FindChild("Name")->GetComponent<Label>()->text());
        return texts;
    }

    /// The first row of that name, and with that value if one is given.
    const Object* Row(std::string_view title, std::string_view shows = {})
    {
        // Titles may repeat, so the value tells rows apart: "Checkpoint" with "Workbench" skips
        // the checkpoints of other names. An empty value matches the first row of that title.
        for (const Object& row : Find("Rows").children())
            if (row.FindChild("Name")->GetComponent<Label>()->text() == title &&
                (shows.empty() || ValueOf(row) == shows))
                return &row;
        return nullptr;
    }

    static std::string ValueOf(const Object& row) { return row.FindChild("Value")->GetComponent<Label>()->text(); }

    std::string Value(std::string_view title)
    {
        const Object* row = Row(title);
        return row ? ValueOf(*row) : "(no row)";
    }

    /// Drags the list down, as far as it goes, from a row in the middle of the view.
    void ScrollToTop() { Drag("Scene", -0.3f); }

    /// Drags it up, as far as it goes, from a row in the middle of the view once it is at the top.
    void ScrollToFoot() { Drag("Frame Rate Display", 0.3f); }

    void Drag(std::string_view from, float metres)
    {
        // Two pulls of 0.3 m carry the list further than one could. The row is looked up again for
        // each, because the first pull has moved it. The row must exist, as the result of Row is
        // used unchecked.
        for (int drag = 0; drag < 2; ++drag) {
            const Vec3 start = Row(from)->transform().position();
            player.Aim(start, Hand::Left);
            player.Press(Trigger, Hand::Left);
            player.Aim(start + kUp * metres, Hand::Left);
            player.Release(Trigger, Hand::Left);
        }
    }

    void Click(std::string_view title, std::string_view shows = {})
    {
        const Object* row = Row(title, shows);
        // This guards the dereference below. A failure leaves only this helper, and the calling
        // test runs on.
        ASSERT_TRUE(row) << title << ' ' << shows;
        player.Aim(row->transform().position(), Hand::Left);
        player.Click(Trigger, Hand::Left);
    }
};

TEST_F(ShippedMenu, OpensInTheHeadsetWithTheGamesRowsAndShowsTheFrameRate)
{
    Boot("Harbour");
    Open();
    ASSERT_TRUE(DebugDisplay::instance()->isShowing());
    for (const char* row : {"Frame Rate Display", "Unlock All Features", "Clear All Save Data", "Scene", "Load Scene",
                            "Enter Capture Mode", "Checkpoint", "Control Configuration", "Headset Collision Reset",
                            "Adaptive Resolution Debug", "Language", "Subtitles", "DynRes GPU threshold",
                            "PostFX dbg weight", "PostFX: Contrast", "PostFX: Exposure", "PostFX menu bg"})
        EXPECT_THAT(names(), Contains(row));

    // The list is longer than the view, and opens at its foot.
    ScrollToTop();
    Click("Frame Rate Display");
    Step(10);
    ASSERT_TRUE(Find("Frame rate").isActiveInHierarchy());
    EXPECT_THAT(
        Find<Label>("Figures").text(),
        AllOf(StartsWith("\t"), HasSubstr("Frame Timing (ms):\t\t\t13.9\t\t\t13.9"), HasSubstr("Build Number")));

    ScrollToFoot();
    Click("Enter Capture Mode");
    Step(2);
    EXPECT_TRUE(FindObject("CaptureCamera"));
    EXPECT_THAT(names(), AllOf(Contains("Motion Stabalise"), Contains("Horizon Leveling")));
}

TEST_F(ShippedMenu, TheRowsOfTheRigAndTheCheckpointsDoWhatTheySay)
{
    Boot("Harbour");
    Open();
    ASSERT_TRUE(DebugDisplay::instance()->isShowing());
    Click("Checkpoint", "Workbench");
    EXPECT_EQ(Arrival(), "Harbour/Workbench");
    EXPECT_FALSE(DebugDisplay::instance()->isShowing()) << "a jump hides the menu";

    // The jump has hidden the menu, so it is opened again, and the toggles are reached from the
    // top of the list.
    Open();
    ScrollToTop();
    for (const char* toggle : {"Headset Collision Reset", "Adaptive Resolution Debug"}) {
        // The value is copied before the click, so the check holds whichever state the toggle
        // starts in.
        const std::string before = Value(toggle);
        Click(toggle);
        Step();
        EXPECT_NE(Value(toggle), before) << toggle;
        EXPECT_THAT(Value(toggle), testing::AnyOf("On", "Off"));
    }
    const std::string scheme = Value("Control Configuration");
    Click("Control Configuration");
    Step();
    EXPECT_NE(Value("Control Configuration"), scheme);
}

}
}
