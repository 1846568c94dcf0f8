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

    void Click(std::string_view title)
    {
        const std::vector<std::string> rows = names();
        const auto row = std::ranges::find(rows, title);
        ASSERT_NE(row, rows.end()) << title;
        const Object& target = Find("Rows").child(int(row - rows.begin()));
        player.Aim(target.transform().position(), Hand::Left);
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
                            "Adaptive Resolution Debug", "Language", "Subtitles", "PostFX dbg weight",
                            "PostFX: Contrast", "PostFX: Exposure", "PostFX menu bg"})
        EXPECT_THAT(names(), Contains(row));

    Click("Frame Rate Display");
    Step(10);
    ASSERT_TRUE(Find("Frame rate").isActiveInHierarchy());
    EXPECT_THAT(
        Find<Label>("Figures").text(),
        AllOf(StartsWith("\t"), HasSubstr("Frame Timing (ms):\t\t\t13.9\t\t\t13.9"), HasSubstr("Build Number")));

    Click("Enter Capture Mode");
    Step(2);
    EXPECT_TRUE(FindObject("CaptureCamera"));
    EXPECT_THAT(names(), AllOf(Contains("Motion Stabalise"), Contains("Horizon Leveling")));
}

}
}
