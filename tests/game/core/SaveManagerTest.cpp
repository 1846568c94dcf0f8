/*
 * Exercises the globals object and the save manager on it, and the components that read the
 * record. saves() starts the engine if need be and finds the manager, which is made on first use
 * unless a scene brings its own. Quit followed by another saves() stands for a restart, so
 * whatever is seen after it came from the file. Setters with a last argument of false change only
 * the record in memory, which reaches the file with the next change that saves.
 */
#include "game/core/save/SaveManager.h"

#include "engine/system/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/Gates.h"
#include "game/debug/DebugMenu.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

class Globals : public EngineTest {
protected:
    SaveManager& saves()
    {
        engine();
        return *GlobalsManager::FindSaveManager();
    }
};

TEST_F(Globals, TheFirstIsAdoptedAndALaterOneRemovesItself)
{
    Scene& boot = Load(R"({ "name": "First", "template": "common/resources/GameGlobalsManager" })");
    // Not written to the file, so the 3 can survive only if the first manager stays in use and
    // does not load again.
    saves().SetSettingsOption("Volume", 3, false);
    Scenes::Get().Unload(boot);
    Load(R"({ "name": "Second", "template": "common/resources/GameGlobalsManager" })");
    // The later copy does not go at once; six seconds are enough for it to have removed itself.
    StepSeconds(6);

    EXPECT_THAT(FindComponents<GlobalsManager>(), ElementsAre(GlobalsManager::GetInstance()));
    EXPECT_EQ(saves().name(), "First");
    EXPECT_EQ(saves().GetSetttingsOption("Volume", 0), 3) << "the late load must not load again";
    EXPECT_TRUE(WasLogged("Initting load..."));
}

TEST_F(Globals, AreMadeOnFirstUseAndSwitchTheLogOff)
{
    // Has to be set before saves() starts the engine. The message about the creation is still
    // logged, and only then does the log go off.
    options.logAlwaysOn = false;
    EXPECT_TRUE(saves().isInitialised());
    EXPECT_TRUE(WasLogged("GlobalsManager created"));
    EXPECT_FALSE(Log::isEnabled());
    Step();
    EXPECT_THAT(FindComponents<GlobalsManager>(), ElementsAre(GlobalsManager::GetInstance()));
}

TEST_F(Globals, GoOnWithoutASaveManager)
{
    // A scene's own GlobalsManager is used as it is, so none with a save manager is made in its
    // place. The gate then finds no record and leaves its button off.
    Load(
        R"({ "components": { "GlobalsManager": {} } }, { "components": { "Button": {}, "SaveStateExistsEnable": {} } })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Save manager component not present on Globals Manager!")));
    EXPECT_FALSE(Find<Button>().isInteractable());
}

TEST_F(Globals, ArcadeModeKeepsNoProgressButStillSavesSettings)
{
    engine();
    // Jumps count only in arcade mode: this one comes before it and leaves no jump back to the
    // titles due, while the one after it does.
    GlobalsManager::MadeJump();
    EXPECT_FALSE(GlobalsManager::IsArcadeMode());
    GlobalsManager::SetArcadeMode(true);
    EXPECT_FALSE(GlobalsManager::ShouldJumpBackToTitles());
    saves().UnlockFeature("Winch");
    GlobalsManager::MadeJump();
    EXPECT_TRUE(GlobalsManager::ShouldJumpBackToTitles());
    saves().SetSaveState({"Harbour", "Start"});
    // Writes the file while arcade mode is on. The feature and the scene reached must stay out of
    // it, although the setting goes in.
    saves().SetSettingsOption("Volume", 3, true);

    Quit();
    EXPECT_FALSE(saves().IsFeatureUnlocked("Winch") || saves().GetSaveState()->hasProgress());
    EXPECT_EQ(saves().GetSetttingsOption("Volume", 0), 3);
}

TEST_F(Globals, TheRecordOutlivesTheRunUntilItIsCleared)
{
    Load(R"({ "components": { "GlobalsManager": {}, "SaveManager": { "_debugUnlockAllFeatureList": ["Winch"] } } })");
    saves().SetSettingsOption("Volume", 1, false);
    saves().SetSettingsOption("Volume", 2, false);
    saves().FindHiddenObject("Shell", false);
    EXPECT_EQ(saves().GetSaveVersion(), 0);
    // The first change here that saves. It takes the version from 0 to 1 and carries along the
    // earlier Volume of 2 and the Shell; the object found after it is lost at the restart.
    saves().UnlockAllFeatures();
    EXPECT_EQ(saves().GetSaveVersion(), 1);
    saves().FindHiddenObject("Unsaved", false);

    Quit();
    EXPECT_EQ(saves().GetSetttingsOption("Volume", 7), 2);
    // Names are compared with their case, so this one is unknown and gives back the default of 7.
    EXPECT_EQ(saves().GetSetttingsOption("volume", 7), 7);
    EXPECT_TRUE(saves().IsFeatureUnlocked("Winch") && saves().IsHiddenObjectFound("Shell"));
    EXPECT_EQ(saves().GetHiddenObjectCount(), 1);
    saves().ClearSaveData();

    Quit();
    EXPECT_EQ(saves().GetSetttingsOption("Volume", 7), 7);
    EXPECT_FALSE(saves().IsFeatureUnlocked("Winch") || saves().IsHiddenObjectFound("Shell"));
}

TEST_F(Globals, GatesFollowTheRecordEachTimeTheyAreEnabled)
{
    const std::string menu = R"({ "name": "Menu", "children": [
        { "name": "Any", "components": { "Button": {}, "SaveStateExistsEnable": {} } },
        { "name": "Continue", "components": { "Button": {}, "SaveStateExistsEnable": { "_requireGameProgress": true } } },
        { "name": "Arcade", "components": { "Button": {}, "FeatureUnlockedEnable": { "_feature": "Winch" } } }],
        "components": {
            "FeatureUnlockEnable": { "_feature": [
                { "_featureName": "Winch", "_enabled": "Cup" }, { "_featureName": "Winch", "_disabled": "Lock" }] },
            "CollectablesUIHelper": { "_possibleCollectables": ["Shell", "Key"] },
            "NavigationBehaviourUnlockHelper": { "_unlockFeatureName": "Winch", "_lockedIndex": 4, "_unlockedIndex": 5 } } },
        { "name": "Cup" }, { "name": "Lock" })";
    // Switches the menu off and on, as the gates look at the record when they are enabled, then
    // sums up the result. An object with a button is listed if the button can be used, one without
    // if it is active. "Lock 0/2 4" means that only Lock shows, none of two collectables is found
    // and the navigation index is 4.
    const auto reopened = [&] {
        Find("Menu").SetActive(false);
        Find("Menu").SetActive(true);
        std::string shown;
        for (const std::string name : {"Any", "Continue", "Arcade", "Cup", "Lock"})
            if (auto* button = Find(name).GetComponent<Button>();
                button ? button->isInteractable() : Find(name).isActiveSelf())
                shown += name + ' ';
        return fmt::format("{}{} {}", shown, Find<CollectablesUIHelper>().countText(),
                           Find<NavigationBehaviourUnlockHelper>().navigationIndex());
    };

    Load(menu);
    EXPECT_EQ(reopened(), "Lock 0/2 4");
    saves().UnlockFeature("Winch");
    // Not among the menu's _possibleCollectables, so with Key the count becomes 1/2 and not 2/2.
    saves().FindHiddenObject("Elsewhere", false);
    saves().FindHiddenObject("Key", true);
    EXPECT_EQ(reopened(), "Cup 1/2 5");

    // Cup, the count and the index followed within the run, but the Any and Arcade buttons come on
    // only after this restart. Continue waits for a state with a scene in it.
    Quit();
    Load(menu);
    EXPECT_EQ(reopened(), "Any Arcade Cup 1/2 5");
    saves().SetSaveState({"Harbour", "Start"});
    EXPECT_EQ(reopened(), "Any Continue Arcade Cup 1/2 5");
}

TEST_F(Globals, HaveTheirEntriesInTheDebugMenu)
{
    options.debug = true;
    saves();
    Load(R"({ "template": "common/debug/DebugDisplay" })");
    Step(2);
    // ClickEntry gives the value after its click, so the first name is the one that follows the
    // starting language, and the third click arrives at English.
    for (const char* language : {"French (fr)", "Japanese (ja)", "English (en-US,en-GB)"})
        EXPECT_EQ(ClickEntry("Language"), language);
    EXPECT_EQ(ClickEntry("Subtitles"), "On");
    ClickEntry("Unlock All Features");
    // The scene names no features, so this one has to come from the list that the globals bring
    // with them.
    EXPECT_TRUE(saves().IsFeatureUnlocked("KZO_Minigame"));
    ClickEntry("Clear All Save Data");
    EXPECT_FALSE(saves().IsFeatureUnlocked("KZO_Minigame"));
}

TEST_F(Globals, TheVersionIsShown)
{
    Load(R"({ "components": { "Label": {}, "UIVersionText": {} } })");
    Step();
    EXPECT_EQ(Find<Label>().text(), "Version: " + platform::ApplicationVersion());
}

}
}
