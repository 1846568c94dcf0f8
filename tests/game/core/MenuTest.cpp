/*
 * Drives the title menu and the pause menu through a simulated player who points, clicks, pushes
 * the stick or moves a desk mouse, then checks what the scene, the game clock, the saved settings
 * and the sound show. The fixture turns object paths into clicks and readings. A test that starts
 * at the title boots, waits until the title stands still, clicks, and waits for the title to go
 * before it asks where the player arrived. That order matters, because the title drops a request
 * made while it is busy. Other tests boot straight into the harbour, and the last ones load small
 * scenes of their own without the game.
 */
#include "engine/data/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/xr/Rig.h"
#include "engine/xr/desktop/DeskPlayer.h"
#include "game/core/GlobalsManager.h"
#include "game/core/menus/MenuHelpers.h"
#include "game/core/menus/MenuSequence.h"
#include "game/core/menus/NavigationHelper.h"
#include "game/core/menus/OptionToggle.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/core/save/SaveManager.h"
#include "game/effects/FadeSystem.h"
#include "game/text/StringDatabase.h"
#include "game/text/TextLocalisedUI.h"
#include "support/GameTest.h"
#include "support/Sounds.h"

namespace qel {
namespace {

using enum ControllerButton;

constexpr std::string_view kMain = "Pause menu/Menu/Main/";
// Ends in a slash like the other prefixes, so a row name can be added directly. To find the parent
// of the rows, cut the slash off first.
constexpr std::string_view kRows = "Pause menu/Menu/Settings/Rows/";
// A screen is moved between the parents Active, Previous and Inactive as the title changes, so
// this path finds the main screen only while it is the current one.
constexpr std::string_view kTitle = "Title menu/Screens/Active/Main/";

class Menus : public GameTest {
protected:
    // Looked up at each call, so it stays right when a test quits and boots again. The result is
    // dereferenced, so a save manager must exist by then.
    static SaveManager& saves() { return *GlobalsManager::FindSaveManager(); }
    // An angle wraps round, so compare two headings with DeltaAngle and not by plain subtraction.
    static float heading() { return DeltaAngle(0, PlayerRig::headset()->eulerAngles().y); }

    /// Waits for the title menu to stand still.
    void AwaitTitle()
    {
        // The instance is null while no title is up, so that is tested before isBusy. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return MenuSequence::instance() && !MenuSequence::instance()->isBusy(); }));
    }

    /// The title plays its way out before the level loads.
    std::string ArrivalFromTitle()
    {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The instance turns null when the title has gone.
        EXPECT_TRUE(StepUntil([] { return !MenuSequence::instance(); }));
        return Arrival();
    }

    // Finds the object afresh at each call, so the path must be right for the moment of the click.
    void ClickOn(std::string_view path)
    {
        player.Aim(Find(path).transform().position());
        player.Click(Trigger);
        // Long enough for a click to take effect but not for the title to finish a change of
        // screen, so callers follow up with AwaitTitle or ArrivalFromTitle.
        player.Wait(0.1f);
    }

    /// Points the hands at the floor, where no control is.
    void LowerHands()
    {
        // Both hands are aimed just in front of the feet. Tests that go on by stick call this
        // first, so that no pointed control takes part in the selection.
        for (const Hand hand : kHands)
            player.Aim(player.feet() + kForward * 0.3f, hand);
    }

    std::string ValueOf(std::string_view row)
    {
        return Find<Label>(std::string(kRows) + std::string(row) + "/Value").text();
    }
    // Asks about the whole hierarchy, so an object that is switched on itself still counts as
    // hidden when a parent is off.
    bool isShown(std::string_view path) { return Find(path).isActiveInHierarchy(); }
    bool isUsable(std::string_view path) { return Find<Button>(path).isInteractable(); }

    /// It does nothing while a fade is under way.
    void PressMenuButton()
    {
        EXPECT_TRUE(StepUntil([] { return !FadeSystem::instance()->isFading(); }));
        // The same button opens and closes the menu, so what a press does depends on the state
        // before it. The wait below runs even while the pause holds the game clock still.
        player.Click(Menu, Hand::Left);
        player.Wait(0.1f);
    }
};

TEST_F(Menus, TheTitleLeadsIntoTheHarbourAndAChangedSettingOutlastsAQuitAndARestart)
{
    Boot();
    AwaitTitle();
    EXPECT_FALSE(isUsable(std::string(kTitle) + "Continue")) << "nothing is saved yet";
    ClickOn(std::string(kTitle) + "New game");
    ASSERT_EQ(ArrivalFromTitle(), "Harbour/Start");

    PressMenuButton();
    ASSERT_TRUE(PauseMenuManager::isPaused());
    EXPECT_EQ(Time::scale(), 0);
    ClickOn(std::string(kMain) + "Settings");
    ASSERT_TRUE(isShown(std::string(kRows) + "Turning"));
    EXPECT_EQ(ValueOf("Turning"), "Snap");
    EXPECT_TRUE(isShown(std::string(kRows) + "Snap angle"));
    // Turning decides which row stands below it: Snap shows the snap angle and Smooth shows the
    // turning speed in its place.
    ClickOn(std::string(kRows) + "Turning/Next");
    EXPECT_EQ(ValueOf("Turning"), "Smooth");
    EXPECT_FALSE(isShown(std::string(kRows) + "Snap angle"));
    EXPECT_TRUE(isShown(std::string(kRows) + "Turning speed"));

    // Read after the row was changed, so the difference below counts only what leaving the page
    // saves.
    const int saveVersion = saves().GetSaveVersion();
    ClickOn("Pause menu/Menu/Settings/Back");
    EXPECT_EQ(saves().GetSaveVersion(), saveVersion + 1) << "one save for all the rows";
    // The second argument is what comes back when nothing is stored, so -1 would mean the setting
    // was never saved. Smooth is index 1.
    EXPECT_EQ(saves().GetSetttingsOption("RotationTypeSetting", -1), 1);
    ClickOn(std::string(kMain) + "Resume");
    EXPECT_FALSE(PauseMenuManager::isPaused());
    EXPECT_EQ(Time::scale(), 1);

    // Smoothly, a short push turns a little. A snap would be 45 degrees at once.
    const float faced = heading();
    // The right stick turns the player. The bounds below tell a smooth turn both from no turn at
    // all and from a snap.
    player.PushStick({1, 0}, 0.1f, Hand::Right);
    const float turned = DeltaAngle(faced, heading());
    EXPECT_GT(turned, 3);
    EXPECT_LT(turned, 30);

    PressMenuButton();
    ClickOn(std::string(kMain) + "Quit");
    EXPECT_FALSE(PauseMenuManager::isPaused()) << "the menu has gone, though the game waits for the title";
    ASSERT_THAT(Arrival(), testing::StrCaseEq("Frontend/Start"));
    EXPECT_EQ(Time::scale(), 1);
    AwaitTitle();
    EXPECT_TRUE(isUsable(std::string(kTitle) + "Continue"));

    // The whole engine goes down and comes up again, so the setting read below can only come from
    // what was saved.
    Quit();
    Boot();
    AwaitTitle();
    EXPECT_EQ(saves().GetSetttingsOption("RotationTypeSetting", -1), 1);
    ClickOn(std::string(kTitle) + "Continue");
    EXPECT_EQ(ArrivalFromTitle(), "Harbour/Start");
}

TEST_F(Menus, ANewGameOverASavedOneAsksFirst)
{
    Boot();
    AwaitTitle();
    ClickOn(std::string(kTitle) + "New game");
    ASSERT_EQ(ArrivalFromTitle(), "Harbour/Start");
    // Going back to the title leaves the new game saved, which is what makes the next click on New
    // game ask first.
    Travel("Frontend");
    AwaitTitle();

    ClickOn(std::string(kTitle) + "New game");
    ASSERT_TRUE(MenuSequence::instance()->isBusy());
    // Sent while the change to Confirm is still running. Had the title kept the request for later,
    // it would come to rest on Main.
    MenuSequence::instance()->ChangeScreen("Main", true);
    AwaitTitle();
    ASSERT_EQ(MenuSequence::instance()->currentScreen()->_screenName, "Confirm")
        << "a request during a change is dropped";
    // Going forward puts the screen that was left under Previous. Going back, as with No below,
    // puts it under Inactive instead.
    EXPECT_EQ(Find("Title menu/Screens/Previous/Main").parent()->name(), "Previous");

    ClickOn("Title menu/Screens/Active/Confirm/No");
    AwaitTitle();
    EXPECT_EQ(MenuSequence::instance()->currentScreen()->_screenName, "Main");
    EXPECT_EQ(Find("Title menu/Screens/Inactive/Confirm").parent()->name(), "Inactive")
        << "a way back leaves nothing behind";

    ClickOn(std::string(kTitle) + "New game");
    AwaitTitle();
    ClickOn("Title menu/Screens/Active/Confirm/Yes");
    EXPECT_EQ(ArrivalFromTitle(), "Harbour/Start");
}

TEST_F(Menus, TheTitlesPictureFollowsThePointedButton)
{
    const std::string picture = std::string(kTitle) + "Picture";
    Boot();
    AwaitTitle();
    const Image& image = Find<Image>(picture);

    // Only the first pair spells out its type, and the second takes it from there.
    for (const auto& [button, sprite] :
         {std::pair{"New game", "frontend/menu/SeaPicture"}, {"Arcade", "frontend/menu/FoundryPicture"}}) {
        player.Aim(Find(std::string(kTitle) + button).transform().position());
        // Outlasts the change of picture, so the alpha can be compared with exactly 1.
        player.Wait(0.8f);
        EXPECT_EQ(image.sprite, Assets::Load<Texture>(sprite)) << button;
        EXPECT_EQ(image.colour.a, 1) << button;
    }
    // Nothing is saved in this run, so Continue cannot be used and the picture from the last turn
    // of the loop, Arcade's, stays.
    player.Aim(Find(std::string(kTitle) + "Continue").transform().position());
    player.Wait(0.8f);
    EXPECT_EQ(image.sprite, Assets::Load<Texture>("frontend/menu/FoundryPicture")) << "Continue has nothing to go on";
    player.Aim(Find(std::string(kTitle) + "Quit").transform().position());
    player.Wait(0.8f);
    EXPECT_EQ(image.colour.a, 0) << "the quit button has no picture";
}

TEST_F(Menus, TheTitleShowsItsMarkOnlyOnceASavedGameHasBeenFinished)
{
    const std::string mark = std::string(kTitle) + "Voyage mark";
    // Waits a second for the mark to settle and then reads tint, which is a different field from
    // the colour that the picture test reads. The limits of 0.05 and 0.95 leave a little room.
    const auto markAlpha = [&] {
        player.Wait(1);
        return Find<Image>(mark).tint.a;
    };
    // Starts from the quit button each time and gives back whatever is selected after one push
    // down. While the mark cannot be used, the selection stays on Quit.
    const auto stickDownFromQuit = [&] {
        LowerHands();
        Interface::Get().setSelection(&Find<Button>(std::string(kTitle) + "Quit"));
        player.PushStick({0, -1}, 0.2f);
        return Interface::Get().selection();
    };
    Boot();
    AwaitTitle();
    EXPECT_FALSE(isUsable(mark));
    EXPECT_LT(markAlpha(), 0.05f);
    EXPECT_EQ(stickDownFromQuit(), &Find<Button>(std::string(kTitle) + "Quit"));

    ClickOn(std::string(kTitle) + "New game");
    ASSERT_EQ(ArrivalFromTitle(), "Harbour/Start");
    Travel("Frontend");
    AwaitTitle();
    EXPECT_FALSE(isUsable(mark)) << "a saved game that is not finished";

    saves().UnlockFeature("GameComplete");
    // Enters the title afresh, so that what it shows is decided with the feature already unlocked.
    Travel("Frontend");
    AwaitTitle();
    EXPECT_TRUE(isUsable(mark));
    EXPECT_GT(markAlpha(), 0.95f);
    EXPECT_EQ(stickDownFromQuit(), &Find<Button>(mark)) << "the stick reaches it too";
}

TEST_F(Menus, OnlyTheArcadeButtonStartsAnArcadeRun)
{
    Boot();
    AwaitTitle();
    ClickOn(std::string(kTitle) + "New game");
    ASSERT_EQ(ArrivalFromTitle(), "Harbour/Start");
    EXPECT_FALSE(GlobalsManager::IsArcadeMode());
    Travel("Frontend");
    AwaitTitle();
    // A game is saved by now, yet Arcade leads straight to its level without the question that New
    // game would ask.
    ClickOn(std::string(kTitle) + "Arcade");
    // The mode is already set while the title is still on its way out, before the level has
    // loaded.
    EXPECT_TRUE(GlobalsManager::IsArcadeMode());
    EXPECT_EQ(ArrivalFromTitle(), "Foundry/Start");
}

TEST_F(Menus, AnArcadeClickThatTheBusyTitleDropsLeavesNoArcadeRun)
{
    Boot();
    AwaitTitle();
    // Found while the title stands still and kept, so that it can be clicked later without aiming.
    Button& arcade = Find<Button>(std::string(kTitle) + "Arcade");
    ClickOn(std::string(kTitle) + "New game");
    ASSERT_TRUE(MenuSequence::instance()->isBusy());
    // Calls the handler directly, in the middle of the change that New game began. The mode is
    // checked at once and again after the level has loaded, so a late switch would show too.
    arcade.OnClick();
    EXPECT_FALSE(GlobalsManager::IsArcadeMode());
    EXPECT_EQ(ArrivalFromTitle(), "Harbour/Start");
    EXPECT_FALSE(GlobalsManager::IsArcadeMode());
}

TEST_F(Menus, TheTitlesQuitButtonEndsTheProgram)
{
    Boot();
    AwaitTitle();
    ClickOn(std::string(kTitle) + "Quit");
    EXPECT_TRUE(engine().isQuitRequested());
}

TEST_F(Menus, TheTitleShowsTheSettingsPageInPlaceOfItselfWithoutPausing)
{
    Boot();
    AwaitTitle();
    ClickOn(std::string(kTitle) + "Settings");
    EXPECT_FALSE(Find("Title menu").isActiveSelf());
    // With its object switched off, the title has no instance, so AwaitTitle would not succeed
    // until the settings page closes.
    EXPECT_EQ(MenuSequence::instance(), nullptr);
    EXPECT_EQ(Time::scale(), 1) << "the panel does not pause";
    EXPECT_EQ(Find("Pause menu/Menu").layer(), LayerNamed("UI")) << "it stands in the world";

    PressMenuButton();
    EXPECT_TRUE(isShown("Pause menu/Menu/Settings")) << "the title blocks the menu button";

    ClickOn(std::string(kRows) + "Walking speed/Next");
    ClickOn("Pause menu/Menu/Settings/Back");
    EXPECT_EQ(saves().GetSetttingsOption("WalkSpeedOptionSetting", -1), 1);
    EXPECT_FALSE(isShown("Pause menu/Menu"));
    // The change of layer lasts only while the page stands in for the title, and closing it puts
    // the layer back.
    EXPECT_EQ(Find("Pause menu/Menu").layer(), LayerNamed("PostRenderUI"));
    ASSERT_NE(MenuSequence::instance(), nullptr);
    EXPECT_TRUE(Find("Title menu").isActiveSelf());
    // Both groups are checked, since either one left partly faded would leave the title dim
    // although it is active.
    EXPECT_EQ(Find<CanvasGroup>("Title menu").alpha, 1);
    EXPECT_EQ(Find<CanvasGroup>("Title menu/Screens/Active").alpha, 1);
    ClickOn(std::string(kTitle) + "New game");
    EXPECT_EQ(ArrivalFromTitle(), "Harbour/Start");
}

TEST_F(Menus, TheMenuButtonClosesTheSettingsPageAndSavesWhatItShows)
{
    Boot("Harbour");
    // Index 9 lies beyond the values of the row, to see what the page makes of such a stored
    // number.
    saves().SetSettingsOption("SnapTurnSetting", 9, false);
    saves().SetSettingsOption("BlinkersSetting", 1, false);
    PressMenuButton();
    ClickOn(std::string(kMain) + "Settings");
    EXPECT_EQ(ValueOf("Snap angle"), "45°") << "an index beyond the values counts as the default";
    // Steps from the default that is shown and not from 9. The index stored below is 1, which one
    // step back from 9 could not give.
    ClickOn(std::string(kRows) + "Snap angle/Previous");
    // The row starts at index 1, as set above, and three steps bring it round to 0, the index
    // stored below for Off.
    ClickOn(std::string(kRows) + "Vignette/Next");
    ClickOn(std::string(kRows) + "Vignette/Next");
    ClickOn(std::string(kRows) + "Vignette/Next");
    EXPECT_EQ(ValueOf("Vignette"), "Off") << "it wraps after the last value";

    const int saveVersion = saves().GetSaveVersion();
    // Pressed on the settings page, the button closes the whole menu in one go and still saves
    // once, as Back does.
    PressMenuButton();
    EXPECT_FALSE(PauseMenuManager::isPaused());
    EXPECT_EQ(saves().GetSaveVersion(), saveVersion + 1);
    EXPECT_EQ(saves().GetSetttingsOption("SnapTurnSetting", -1), 1);
    EXPECT_EQ(saves().GetSetttingsOption("BlinkersSetting", -1), 0);
    // Turning stands at Snap here, so the row for smooth turning is hidden. The -1 shows that
    // nothing was stored for it.
    EXPECT_EQ(saves().GetSetttingsOption("SmoothTurnSetting", -1), -1) << "a hidden row is not saved";

    PressMenuButton();
    EXPECT_TRUE(isShown("Pause menu/Menu/Main")) << "it opens on its main page";
}

TEST_F(Menus, EveryTextOfTheMenusFitsItsPlaceInEachLanguage)
{
    // Compares widths only, so a text that is too tall would not be noticed.
    const auto fits = [](Label& label) { return label.preferredSize().x <= label.rectangle().size().x; };
    Boot();
    AwaitTitle();
    ClickOn(std::string(kTitle) + "Settings");
    for (const char* language : {"en", "fr", "ja"}) {
        StringDatabase::instance().SetCurrentLanguage(language);
        // Texts on pages that are not open are included, so every page is measured without being
        // visited.
        for (TextLocalisedUI* text : FindComponents<TextLocalisedUI>(Inactive::Include)) {
            // Fetches the text again in the language just set, before it is measured.
            text->SetLocalisationstring();
            EXPECT_TRUE(fits(*text->LocalisedText())) << language << ' ' << text->LocalisedText()->text();
        }
        // Drops the slash at the end of the prefix, since the rows' parent itself is wanted here.
        for (Object& row : Find(kRows.substr(0, kRows.size() - 1)).children()) {
            auto& value = *row.FindChild("Value")->GetComponent<Label>();
            // The options wrap round, so a row of four values is seen whole: the fourth step comes
            // back to the value it started from. A shorter row shows some values twice.
            for (int step = 0; step < 4; ++step) {
                row.GetComponent<OptionToggle>()->NextOption();
                EXPECT_THAT(value.text(), testing::Not(HasSubstr("Missing"))) << language << ' ' << row.name();
                EXPECT_TRUE(fits(value)) << language << ' ' << value.text();
            }
        }
    }
}

TEST_F(Menus, TheMenusAreWorkedByStick)
{
    Boot();
    AwaitTitle();
    LowerHands();
    player.PushStick({0, -1}, 0.2f);
    EXPECT_EQ(Interface::Get().selection(), &Find<Button>(std::string(kTitle) + "New game"));
    // This button presses whatever the stick has selected, with no pointing.
    player.Click(One);
    ASSERT_EQ(ArrivalFromTitle(), "Harbour/Start");

    PressMenuButton();
    LowerHands();
    // Each push is held just long enough to move the selection one step, so coming to Settings
    // takes two.
    player.PushStick({0, -1}, 0.2f);
    player.PushStick({0, -1}, 0.2f);
    EXPECT_EQ(Interface::Get().selection(), &Find<Button>(std::string(kMain) + "Settings"));
    player.Click(One);
    player.PushStick({0, -1}, 0.2f);
    EXPECT_EQ(Interface::Get().selection(), &Find<Button>(std::string(kRows) + "Turning/Next"));
    player.Click(One);
    EXPECT_EQ(ValueOf("Turning"), "Smooth");

    // Down past the hidden row, to the one that took its place, which the links now name.
    player.PushStick({0, -1}, 0.2f);
    EXPECT_EQ(Interface::Get().selection(), &Find<Button>(std::string(kRows) + "Turning speed/Next"));
    // The links are checked both ways: down from the row above and up from the row below must name
    // the row now shown, and not the hidden snap angle between them.
    EXPECT_EQ(Find<Button>(std::string(kRows) + "Turning/Next").navigation.down.get(),
              &Find<Button>(std::string(kRows) + "Turning speed/Next"));
    EXPECT_EQ(Find<Button>(std::string(kRows) + "Walking speed/Previous").navigation.up.get(),
              &Find<Button>(std::string(kRows) + "Turning speed/Previous"));
}

TEST_F(Menus, LosingFocusPausesOnceTheGameHasRunAWhileAndTheViewIsClear)
{
    Write("test/Tone.wav", ToneFile(30));
    Boot("Harbour");
    Load(R"({ "name": "Radio", "components": { "AudioSource": { "clip": "test/Tone", "playOnEnable": true } } })");
    auto& radio = Find<AudioSource>("Radio");

    player.driver().hasFocus = false;
    // Focus is lost from the start and never given back in between, so the pause that comes later
    // shows that the loss is remembered and not just noticed once.
    player.Wait(1);
    EXPECT_FALSE(PauseMenuManager::isPaused()) << "too early in the run";
    // The limit of 15 leaves room beyond the 10 that the game clock has to pass.
    ASSERT_TRUE(StepUntil([] { return PauseMenuManager::isPaused(); }, 15));
    EXPECT_GT(Time::now(), 10);

    // Recording starts only once the menu is open, so the sound from before the pause cannot spoil
    // the test for exact silence.
    Audio::Get().StartRecording();
    const double gameTime = Time::now();
    const double played = radio.time();
    player.Wait(1);
    EXPECT_EQ(Loudness::Of(Audio::Get().TakeRecording()).both(), 0);
    EXPECT_EQ(Time::now(), gameTime);
    EXPECT_NEAR(radio.time(), played, 0.05);

    player.driver().hasFocus = true;
    player.Wait(0.2f);
    EXPECT_TRUE(PauseMenuManager::isPaused()) << "focus coming back does not close it";
    PressMenuButton();
    ASSERT_FALSE(PauseMenuManager::isPaused());
    Audio::Get().StartRecording();
    player.Wait(0.5f);
    EXPECT_GT(Loudness::Of(Audio::Get().TakeRecording()).both(), 0.01f);
    // The radio goes on from where it was held. The 0.6 is the 0.1 waited in PressMenuButton plus
    // the 0.5 just above, and the game clock moves on by the same amount.
    EXPECT_NEAR(radio.time(), played + 0.6, 0.1);
    EXPECT_NEAR(Time::now(), gameTime + 0.6, 0.1);
}

TEST_F(Menus, FocusComingBackPutsThePlayerWhereTheyWereHeld)
{
    Boot("Harbour");
    player.driver().hasFocus = false;
    // One frame lets the loss of focus be noticed before the position is set.
    Step();
    // Far enough from where the player stands that the match within 0.02 below can only come from
    // the move.
    const Vec3 held = player.feet() + Vec3(1.5f, 0, 1);
    PauseMenuManager::SetPausePlayerPosition(held);
    player.driver().hasFocus = true;
    Step(2);
    EXPECT_THAT(player.feet(), Near(held, 0.02f));
}

TEST_F(Menus, AViewThatIsNotClearKeepsTheMenuShut)
{
    Boot("Harbour");
    // Gets past the early part of the run, in which losing focus does not pause, so that only the
    // dark view can keep the menu shut.
    StepSeconds(10);
    FadeSystem::instance()->FadeOutInstant();
    player.driver().hasFocus = false;
    player.Wait(0.5f);
    EXPECT_FALSE(PauseMenuManager::isPaused());
    // Clears the view while focus is still away, and the menu then opens without a second loss of
    // focus.
    FadeSystem::instance()->StartFadeIn(0, 0);
    player.Wait(0.5f);
    EXPECT_TRUE(PauseMenuManager::isPaused());
}

TEST_F(Menus, ABlockerClosesTheMenuAndUnpauses)
{
    Boot("Harbour");
    PressMenuButton();
    ASSERT_TRUE(PauseMenuManager::isPaused());
    // Loaded while the menu is open, so this covers closing it as well as keeping it from opening.
    Load(R"({ "name": "Cut-scene", "components": { "PauseMenuBlocker": {} } })");
    Step();
    EXPECT_FALSE(PauseMenuManager::isPaused());
    EXPECT_EQ(Time::scale(), 1);
    PressMenuButton();
    EXPECT_FALSE(PauseMenuManager::isPaused());

    // The block lasts only while the object is active. Switching it off is enough, and a few
    // frames pass before the button is tried again.
    Find("Cut-scene").SetActive(false);
    Step(3);
    PressMenuButton();
    EXPECT_TRUE(PauseMenuManager::isPaused());
}

TEST_F(Menus, TheMouseWorksTheMenusAtADesk)
{
    auto desk = std::make_shared<DeskPlayer>();
    // Called for its effect: the engine has to be there before the rig is given a driver, and the
    // driver is set before Boot so that the title starts with it.
    engine();
    Rig::Get().SetDriver(desk);
    Boot();
    AwaitTitle();

    const auto tap = [&](DeskKey key) {
        desk->input.Press(key);
        Step();
        desk->input.Release(key);
        StepSeconds(0.3f);
    };
    // Turns the head by mouse a little in each frame. What is left of the turn is worked out again
    // every time, so the aim closes in on the target without knowing how far one unit of mouse
    // movement turns the head.
    const auto lookAt = [&](std::string_view path) {
        const Vec3 target = Find(path).transform().position();
        for (int frame = 0; frame < 30; ++frame) {
            const Transform& head = *PlayerRig::headset();
            const Vec3 turn = EulerAngles(LookRotation(target - head.position())) - head.eulerAngles();
            // DeltaAngle picks the short way round: a difference of 340 degrees becomes a turn of
            // -20. Yaw goes to the mouse's x and pitch to its y.
            desk->input.mouse = Vec2(DeltaAngle(0, turn.y), DeltaAngle(0, turn.x)) * 3.f;
            Step();
        }
    };

    // A quick click, pressed and let go between two frames, in the frame in which the mouse comes onto the button.
    lookAt(std::string(kTitle) + "New game");
    // Looks away and lets some frames pass, so that the button is no longer pointed at when the
    // mouse comes back by the same amount.
    desk->input.mouse = {0, -100};
    Step(5);
    desk->input.mouse = {0, 100};
    desk->input.Press(DeskKey::Grab);
    desk->input.Release(DeskKey::Grab);
    StepSeconds(0.3f);
    ASSERT_EQ(ArrivalFromTitle(), "Harbour/Start");

    // The tap below does not go through PressMenuButton, so the wait for the fade has to be made
    // here.
    ASSERT_TRUE(StepUntil([] { return !FadeSystem::instance()->isFading(); }));
    tap(DeskKey::Menu);
    ASSERT_TRUE(PauseMenuManager::isPaused());
    lookAt(std::string(kMain) + "Settings");
    tap(DeskKey::Grab);
    ASSERT_TRUE(isShown(std::string(kRows) + "Turning"));
    lookAt(std::string(kRows) + "Turning/Next");
    tap(DeskKey::Grab);
    EXPECT_EQ(ValueOf("Turning"), "Smooth");
    tap(DeskKey::Menu);
    EXPECT_FALSE(PauseMenuManager::isPaused());
    EXPECT_EQ(saves().GetSetttingsOption("RotationTypeSetting", -1), 1);
}

// Stands on the engine's fixture and not the game's, so each test has only the objects it loads
// itself.
class MenuHelpers : public EngineTest {};

TEST_F(MenuHelpers, NavigationSkipsAButtonThatIsOffAndFollowsTheOptionFeatureAndPlatform)
{
    // Off is inactive and has links of its own, which is what Bottom needs to find a way past it.
    // Gate starts inactive so that it does nothing until the test switches it on.
    Load(R"({ "name": "Top", "components": { "Button": {} } },
            { "name": "Side", "components": { "Button": {} } },
            { "name": "Off", "active": false, "components": { "Button": { "navigation": { "up": "Top", "left": "Side" } } } },
            { "name": "Bottom", "components": {
                "Button": { "navigation": { "up": "Off" } }, "ButtonNavigationPatcher": { "_patchLeftNav": true } } },
            { "name": "Row", "components": {
                "Button": {}, "NavigationHelper": { "_navigationOptions": [{ "up": "Top" }, { "up": "Side" }] } } },
            { "name": "Gate", "active": false, "components": { "NavigationBehaviourUnlockHelper": {
                "_unlockFeatureName": "Winch", "_lockedIndex": 1, "_navigationHelpers": ["Row"] } } },
            { "name": "Platform", "components": { "Button": {}, "PlatformNavigationHelper": { "_platformNavigations": [
                { "_platform": "Android", "_navigation": { "up": "Side" } },
                { "_platform": "LinuxPlayer", "_navigation": { "up": "Top" } }] } } })");
    Step();
    const auto up = [&](std::string_view name) { return Find<Button>(name).navigation.up.get(); };
    // Bottom points up at Off, so the link passes on to Off's own up, which is Top. Its left is
    // taken from Off in the same way, as the patcher asks for it.
    EXPECT_EQ(up("Bottom"), &Find<Button>("Top"));
    EXPECT_EQ(Find<Button>("Bottom").navigation.left.get(), &Find<Button>("Side"));
    EXPECT_EQ(up("Platform"), &Find<Button>("Top"));

    auto& helper = Find<NavigationHelper>("Row");
    helper.SetNavigation(0);
    // Row has two options, 0 and 1, so 2 is the first index beyond them.
    helper.SetNavigation(2);
    EXPECT_EQ(up("Row"), &Find<Button>("Top")) << "an index beyond the options changes nothing";
    // Winch has not been unlocked, so index 1 applies, whose up is Side. It happens as the object
    // is switched on, with no frame in between.
    Find("Gate").SetActive(true);
    EXPECT_EQ(up("Row"), &Find<Button>("Side")) << "a locked feature takes the locked index";
}

TEST_F(MenuHelpers, AnImageShowFadesInItsFirstSpriteAndCrossFadesToTheNext)
{
    Load(R"({ "name": "Picture", "components": { "Image": {}, "ImageShow": {} } })");
    Step();
    auto& show = Find<ImageShow>("Picture");
    const Image& image = Find<Image>("Picture");
    const auto first = Assets::Load<Texture>("common/loading/Ripple1");
    const auto second = Assets::Load<Texture>("common/loading/Ripple2");

    show.SetImage(first);
    Step(2);
    EXPECT_EQ(show.state(), ImageShow::State::In);
    EXPECT_EQ(image.sprite, first) << "nothing showed, so nothing fades out";
    EXPECT_LT(image.colour.a, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(show.state(), ImageShow::State::Idle);
    EXPECT_EQ(image.colour.a, 1);

    show.SetImage(second);
    // Still fading out at 0.15 seconds and fading in by 0.35, so the sprite is swapped between
    // those two moments, once the old one has gone.
    StepSeconds(0.15f);
    EXPECT_EQ(show.state(), ImageShow::State::Out);
    EXPECT_EQ(image.sprite, first);
    EXPECT_LT(image.colour.a, 0.6f);
    StepSeconds(0.2f);
    EXPECT_EQ(show.state(), ImageShow::State::In);
    EXPECT_EQ(image.sprite, second);
}

}
}
