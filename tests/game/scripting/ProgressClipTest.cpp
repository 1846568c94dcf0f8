/*
 * Tests clips that change the player's lasting progress or whereabouts: checkpoints, level
 * changes, unlocks and time zones. Each test passes its clips to Start, which writes a small
 * project around them and runs it until a checkpoint is current. What was saved is not read from
 * the running game: SavesAfterQuitting ends the run, begins a second one and asks its save
 * manager. Anything about the live run must therefore be checked before that call.
 */
#include "ScriptTest.h"
#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/save/SaveManager.h"
#include "game/scripting/state/ProgressClips.h"
#include "support/BareCommonScene.h"
#include "support/Near.h"

namespace qel {
namespace {

/// Two levels. The first, "Dock", has a director whose script a test writes.
class ProgressClips : public ScriptTest {
protected:
    void Start(std::string_view clips)
    {
        WriteTimeline("test/Script", {clips});
        Write("project", R"({ "type": "Project", "scenes": ["test/Boot", "test/Dock", "test/Weir"] })");
        Write("test/Weir", R"({ "type": "Scene", "objects": [
            { "name": "Sluice", "components": { "StageCheckpoint": { "_playerLocation": "." } } }] })");
        Write("test/Dock", R"({ "type": "Scene", "objects": [
            { "name": "Start", "components": { "StageCheckpoint": {
                "_playerLocation": ".", "_startPoint": true, "_canSaveState": false,
                "_timelineSeek": [{ "_timeline": "Director" }] } } },
            { "name": "Pier", "components": { "StageCheckpoint": { "_playerLocation": "." } } },
            { "name": "Now", "components": { "TimeZoneRoot": { "_locationReference": ".", "_initiallyActive": true } } },
            { "name": "Then", "position": [50, 0, 0], "components": { "TimeZoneRoot": { "_locationReference": "." } } },
            { "name": "Director", "components": { "PlayableDirector": { "timeline": "test/Script" } } }] })");
        Write("test/CommonScene", kBareCommonScene);
        // Every file is written before this call, so the run begins with the whole project in
        // place.
        engine();
        Scenes::Get().Load("test/CommonScene", LoadMode::Single);
        // A failed ASSERT here leaves only Start; the test that called it goes on.
        ASSERT_TRUE(StepUntil([] { return StageCheckpoint::currentCheckpoint(); }));
    }

    /// As the next run finds them.
    const SaveManager& SavesAfterQuitting()
    {
        Quit();
        engine();
        return *GlobalsManager::FindSaveManager();
    }
};

TEST_F(ProgressClips, ACheckpointSavesTheVariablesAsTheyAreThen)
{
    // "Before" is set ahead of the checkpoint and "After" behind it, so the save holds only the
    // first. The last clip names an object that the level lacks, and it must leave the save at
    // "Pier".
    Start(R"({ "type": "StateChangeAsset", "_state": [{ "variableName": "Before", "valueFlag": true }] },
             { "type": "CheckpointAsset", "_checkpoint": "../Pier" },
             { "type": "StateChangeAsset", "_state": [{ "variableName": "After", "valueFlag": true }] },
             { "type": "CheckpointAsset", "_checkpoint": "../Nowhere" })");
    StepSeconds(4);

    const SaveState* saved = SavesAfterQuitting().GetSaveState();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (SaveState{"Dock", "Pier", {{"Before", Value(true)}}}));
}

TEST_F(ProgressClips, ALevelChangeArrivesAtItsCheckpointAndSaves)
{
    Start(R"({ "type": "ChangeLevelAsset", "start": 1, "_sceneName": "Weir", "_checkpointName": "Sluice" })");
    // Polls for the arrival, since the number of frames that a level change takes is not fixed
    // here.
    ASSERT_TRUE(StepUntil([] { return state().GetCurrentCheckpointName() == "Sluice"; }));

    const SaveState* saved = SavesAfterQuitting().GetSaveState();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (SaveState{"Weir", "Sluice"}));
}

TEST_F(ProgressClips, AnUnlockIsSavedAtOnce)
{
    Start(R"({ "type": "UnlockFeatureAsset", "_featureName": "Winch" })");
    // No checkpoint clip follows the unlock, so the next run finds it only if the unlock itself
    // was written.
    Step(2);
    EXPECT_TRUE(SavesAfterQuitting().IsFeatureUnlocked("Winch"));
}

TEST_F(ProgressClips, ATimeZoneSwitchMovesThePlayerAndNotesWhen)
{
    Start(R"({ "type": "TimeZoneSwitchAsset", "start": 1, "_timeZoneName": "Then" })");
    // The time reads -1 until the first teleport. The equality below needs the poll to stop in the
    // very frame of the switch.
    ASSERT_TRUE(StepUntil([] { return *TimeZoneSwitchBehaviour::LastTeleportTime != -1; }));
    EXPECT_EQ(*TimeZoneSwitchBehaviour::LastTeleportTime, Time::now());
    EXPECT_THAT(Find("PlayArea").transform().position(), Near(Vec3(50, 0, 0)));
}

}
}
