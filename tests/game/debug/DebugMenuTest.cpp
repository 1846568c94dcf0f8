/*
 * Opens the debug menu with the controllers, as a player would, and checks how its rows are made,
 * clicked, dragged and removed. Rows made by Counter show how many clicks reached them, so the row
 * texts tell which row was hit. Options count from the start of the engine, so changing one takes
 * a Quit first.
 */
#include "DebugMenu.h"
#include "engine/ui/controls/Slider.h"

namespace qel {
namespace {

using enum ControllerButton;

TEST_F(DebugMenu, OnlyAQuickDualPressWithTheOptionOpensAndClosesIt)
{
    StartMenu();
    // Half a second between the grips is too long; the default of 0.1 counts as pressing both
    // together.
    PressBothGrips(0.5f);
    EXPECT_FALSE(DebugDisplay::instance()->isShowing());
    PressBothGrips();
    EXPECT_TRUE(DebugDisplay::instance()->isShowing() && FindObject("Cursor(Clone)"));
    PressBothGrips();
    EXPECT_FALSE(DebugDisplay::instance()->isShowing() || FindObject("Cursor(Clone)"));

    Quit();
    options.debug = false;
    StartMenu();
    PressBothGrips();
    EXPECT_FALSE(DebugDisplay::instance()->isShowing());
}

TEST_F(DebugMenu, EntriesBecomeRowsThatCanBeClickedSlidAndRemoved)
{
    engine();
    auto owner = std::make_unique<Tracked>();
    float slid = 0;
    // Asked for before a menu exists, so these entries have to be kept until StartMenu loads one.
    // The withdrawn entry must never appear.
    DebugParameterPanel::CreateDebugParameter(Counter("Early"));
    DebugParameterPanel::CreateDebugParameter(
        Counter("Slider"), [&](float value) { slid = value; }, 10, 20, 12);
    DebugParameterPanel::DestroyDebugParameter(DebugParameterPanel::CreateDebugParameter(Counter("Withdrawn")));
    StartMenu();
    DebugParameterPanel::CreateDebugParameter(Counter("Orphan", owner.get()));
    const DebugParameterFunction late = DebugParameterPanel::CreateDebugParameter(Counter("Late"));
    // The Orphan's owner goes before the menu is opened, and its row goes with it. Late therefore
    // stands at index 2, where the next click is aimed.
    owner.reset();

    PressBothGrips();
    EXPECT_EQ(Find<Slider>().value(), 12);
    player.Aim(RowAt(2), Hand::Left);
    player.Click(Trigger, Hand::Left);
    player.Aim(Find<Slider>().transform().position(), Hand::Left);
    player.Click(Trigger, Hand::Left);
    EXPECT_THAT(rows(), ElementsAre("Early=0", "Slider=0", "Late=1"));
    // The click lands on the middle of the slider, halfway between 10 and 20.
    EXPECT_NEAR(slid, 15, 0.1f);

    DebugParameterPanel::DestroyDebugParameter(late);
    Step();
    EXPECT_THAT(rows(), ElementsAre("Early=0", "Slider=0"));
}

TEST_F(DebugMenu, ADragOfALongListIsNoClick)
{
    StartMenu();
    for (int row = 0; row < 20; ++row)
        DebugParameterPanel::CreateDebugParameter(Counter("Row"));
    PressBothGrips();

    const Vec3 start = RowAt(15);
    player.Aim(start, Hand::Left);
    player.Press(Trigger, Hand::Left);
    // The trigger is held while the aim moves 0.15 down, so the list follows by that much and no
    // row counts a click. The pointer is then still on row 15, which the later click reaches
    // without aiming again.
    player.Aim(start - kUp * 0.15f, Hand::Left);
    player.Release(Trigger, Hand::Left);
    EXPECT_THAT(RowAt(15), Near(start - kUp * 0.15f, 0.005f));
    EXPECT_THAT(rows(), testing::Each("Row=0"));

    player.Click(Trigger, Hand::Left);
    EXPECT_EQ(rows()[15], "Row=1");
}

TEST_F(DebugMenu, TheConsoleBridgeHasItsRows)
{
    Start(R"({ "template": "common/debug/DebugDisplay" },
             { "components": { "SDK_PlayStationVRInput": { "playerHeight": 1.9 }, "ConsoleBridgeDebug": {} } })");
    PressBothGrips();
    // Two clicks on the first row take the height from 1.9 round to 0.70, and one on the second
    // changes the controller.
    for (const int row : {0, 0, 1}) {
        player.Aim(RowAt(row), Hand::Left);
        player.Click(Trigger, Hand::Left);
    }
    EXPECT_THAT(rows(), ElementsAre("Player Height (m)=0.70", "PSVR Controller=DualShock4"));
}

}
}
