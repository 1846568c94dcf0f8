/*
 * Drives jumps between checkpoints in small levels and checks what an arrival does to objects,
 * player, variables and save. Most tests ship a level as a bundle, boot, and then jump, travel or
 * continue from a save, letting the jump finish before they compare anything. Live variables are
 * read from GameState and saved ones from SaveManager, since the two may differ after a
 * checkpoint.
 */
#include "engine/render/Camera.h"
#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/checkpoints/TimeZoneRoot.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/save/SaveManager.h"
#include "game/core/state/GameState.h"
#include "game/interaction/Interaction.h"
#include "game/player/SwitchHandAliases.h"
#include "support/GameTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

// Satisfies the Interaction interface without ever completing by itself, so a test decides when
// completion is announced.
class ExitDoor final : public Component, public Interaction {
public:
    bool isInteractionComplete() const override { return false; }
    void Reset() override {}
};

class Checkpoints : public GameTest {
protected:
    static int Counter(std::string_view name) { return GameState::instance()->Get(name, 0).counter(); }
    static SaveManager& saves() { return *GlobalsManager::FindSaveManager(); }

    void ShipCellar()
    {
        // Air stands in both lists of changes and Depth in the first alone, which lets the tests
        // tell the order in which the lists apply. Of the object states, one leaves out the active
        // flag and one names no object.
        ShipBundle("Cellar", R"(
          { "name": "Door" }, { "name": "Flood", "active": false },
          { "name": "Deep", "position": [5, 0, 5], "components": { "StageCheckpoint": {
              "_playerLocation": ".", "_featureUnlock": ["Diving"], "_fadeColour": "#ff0000",
              "_holsterObject": ["common/props/Barrel"],
              "_objectState": [{ "_object": "Door" }, { "_object": "Flood", "_active": true }, { "_active": true }],
              "_stateChange": [{ "type": "Integer", "variableName": "Air", "value": 1 },
                               { "type": "Integer", "variableName": "Depth", "value": 1 }],
              "_stateChangeOverrideSaveData": [{ "type": "Integer", "variableName": "Air", "value": 9 }] } } })");
    }
};

TEST_F(Checkpoints, RestoreTheLevelAndSave)
{
    ShipCellar();
    Boot();
    GameState::instance()->Increment("Stale");
    SwitchHandAliases::instance()->SetMovementEnable(false, false);
    Travel("Cellar", "Deep");

    EXPECT_FALSE(Find("Door").isActiveSelf());
    EXPECT_TRUE(Find("Flood").isActiveSelf());
    EXPECT_EQ(Find("Barrel(Clone)").scene()->name(), "Cellar");
    EXPECT_TRUE(SwitchHandAliases::instance()->movementEnable());
    EXPECT_EQ(Counter("Stale"), 0);
    EXPECT_EQ(Counter("Air"), 9);
    EXPECT_TRUE(saves().IsFeatureUnlocked("Diving"));
    // Air is 9 in the game yet 1 in the save: the save holds the result of the first list without
    // the override list.
    EXPECT_EQ(*saves().GetSaveState(), (SaveState{"Cellar", "Deep", {{"Air", Value(1)}, {"Depth", Value(1)}}}));
}

TEST_F(Checkpoints, PutASnapshotBetweenTheirTwoListsOfChanges)
{
    ShipCellar();
    Boot();
    saves().SetSaveState({"Cellar", "Deep", {{"Air", Value(5)}, {"Depth", Value(5)}}});
    // Read after the save is planted, so a later difference would come from continuing.
    const int version = saves().GetSaveVersion();
    GameState::LoadSavedGame();

    EXPECT_EQ(Arrival(), "Cellar/Deep");
    // Depth keeps the saved 5 over the first list's 1, and Air goes from the saved 5 to the
    // override's 9.
    EXPECT_EQ(Counter("Depth"), 5);
    EXPECT_EQ(Counter("Air"), 9);
    EXPECT_EQ(saves().GetSaveVersion(), version);
}

TEST_F(Checkpoints, ReloadTheLevelToRestartEvenIfAskedTwice)
{
    ShipCellar();
    Boot("Cellar");
    // The reference goes empty when its object is destroyed, which shows that the level was loaded
    // anew rather than reset in place.
    const Ref<Object> oldDoor = Find("Door");
    // The second request comes one step after the first, when the view already has the
    // checkpoint's red fade colour.
    for (int i = 0; i < 2; ++i) {
        Find<StageCheckpoint>("Deep").JumpToCheckpoint(false);
        Step();
        EXPECT_THAT(tint(), Near(kRed));
    }
    EXPECT_EQ(Arrival(), "Cellar/Deep");
    EXPECT_FALSE(oldDoor);
    EXPECT_EQ(saves().GetSaveState()->_currentCheckpointName, "Start");
}

TEST_F(Checkpoints, PlaceTheHeadAndNotThePlayArea)
{
    ShipBundle("Yard", R"(
      { "name": "Facing", "position": [4, 1, 2], "rotation": [0, 90, 0], "components": { "StageCheckpoint": { "_playerLocation": "." } } },
      { "name": "Square", "position": [4, 1, 2], "rotation": [0, 90, 0],
        "components": { "StageCheckpoint": { "_playerLocation": ".", "_playerAlign": "WorldForward" } } })");
    Boot("Yard");
    // The head stands off the centre of the play area and is turned by 40 degrees, so moving the
    // play area itself onto the checkpoint would leave the feet in the wrong spot.
    player.driver().head.pose = {{1, 1.6f, -0.5f}, Euler(30, 40, 0)};
    Step(30);

    // Facing turns the head to the checkpoint's 90 degrees, while WorldForward leaves the head at
    // its own 40. The pitch of 30 stays as it is both times.
    for (const auto& [checkpoint, heading] : {std::pair("Facing", 90.f), {"Square", 40.f}}) {
        Find<StageCheckpoint>(checkpoint).Jump(false);
        Step(10);
        EXPECT_THAT(player.feet(), Near(Vec3(4, 0, 2), 0.01f));
        EXPECT_THAT(PlayerRig::headset()->rotation(), Near(Euler(30, heading, 0), 0.1f));
    }
}

TEST_F(Checkpoints, RemoveTheCamerasThatALevelCarries)
{
    ShipBundle(
        "Studio",
        R"({ "name": "Stray", "components": { "Camera": {} } }, { "name": "CaptureCamera", "components": { "Camera": {} } })");
    Boot("Studio");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("which appear to be added outside of DRELK.")));
    EXPECT_EQ(FindObject("Stray"), nullptr);
    // CaptureCamera is kept, next to the two cameras that are there when a level brings none.
    EXPECT_EQ(FindComponents<Camera>().size(), 3u);
}

TEST_F(Checkpoints, EndAnArcadeRunAtItsSecondJump)
{
    Boot();
    GlobalsManager::SetArcadeMode(true);
    Travel("Harbour");
    // The callback fails the test, so the run must end without the jump ever announcing the level.
    StageCheckpoint::JumpToSceneWithCheckpoint("Harbour", "SeaGate", true, [] { FAIL(); });
    EXPECT_EQ(Arrival(), "Frontend/Start");
    EXPECT_FALSE(GlobalsManager::IsArcadeMode());
}

TEST_F(Checkpoints, ShowOneTimeZoneAndCarryThePlayerBetweenThem)
{
    ShipBundle("Ages", R"(
      { "name": "Now", "children": [{ "name": "Ruin" }],
        "components": { "TimeZoneRoot": { "_locationReference": ".", "_rootObjectList": ["./Ruin"], "_initiallyActive": true } } },
      { "name": "Then", "position": [20, 0, 0], "children": [{ "name": "Hall" }],
        "components": { "TimeZoneRoot": { "_locationReference": ".", "_rootObjectList": ["./Hall"] } } },
      { "name": "Home", "components": { "StageCheckpoint": { "_playerLocation": ".", "_activeTimeZone": "Now" } } })");
    const auto shown = [&] { return std::pair(Find("Ruin").isActiveSelf(), Find("Hall").isActiveSelf()); };
    Boot();
    TimeZoneRoot::TeleportToZone("Then");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no time zones"), HasSubstr("Failed to find time zone 'Then'")));

    // The second time, the list of zones is already there.
    for (int visit = 0; visit < 2; ++visit) {
        Travel("Ages");
        EXPECT_EQ(shown(), std::pair(true, false));
    }
    // The player's offset from the zone is carried over: 1 along x and 2 along z from Now becomes
    // 21 and 2 at Then, which lies at 20.
    PlayerRig::playArea()->Translate({1, 0, 2});
    TimeZoneRoot::TeleportToZone("Then");
    TimeZoneRoot::TeleportToZone("Never");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Never'")));
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_THAT(player.feet(), Near(Vec3(21, 0, 2), 0.01f));

    Find<StageCheckpoint>("Home").Jump(false);
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(Checkpoints, LeadBackToTheTitleOnceWhenAnInteractionCompletes)
{
    Register<ExitDoor>();
    ShipBundle(
        "Ending",
        R"({ "name": "Exit", "components": { "ExitDoor": {}, "InteractionLoadFrontEnd": { "m_loadDelay": 1 } } })");
    Boot("Ending");
    int loads = 0;
    // Added after booting, so the loads of the boot itself are not counted.
    Scenes::Get().sceneLoaded.Add([&] { ++loads; });

    auto& door = Find<ExitDoor>();
    for (int i = 0; i < 2; ++i)
        door.onInteractionComplete.Raise(nullptr, door);
    // The waits of 0.9 and 0.2 seconds end on either side of the one-second delay. The second
    // announcement falls within it and must not bring a second load.
    StepSeconds(0.9f);
    EXPECT_FALSE(LoadGameScene::instance()->isBusy());
    StepSeconds(0.2f);
    EXPECT_EQ(Arrival(), "Frontend/Start");
    EXPECT_EQ(loads, 1);
}

}
}
