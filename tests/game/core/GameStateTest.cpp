/*
 * Checks the game's named variables and the snapshots of them that checkpoints save. The first two
 * tests work on a GameState in a small scene. The later ones boot a tiny project whose level
 * starts at a checkpoint that may not save and has a second, Pier, that may; they change
 * variables, reach or restart a checkpoint, and compare what is live with what was saved.
 */
#include "game/core/state/GameState.h"

#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/save/SaveManager.h"
#include "support/BareCommonScene.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

using testing::Pair;

using Variables = EngineTest;

TEST_F(Variables, CountAndFlipFromWhateverWasThere)
{
    Load(R"({ "components": { "GameState": {} } })");
    GameState& state = *GameState::instance();
    // An absent variable counts from 0 and inverts from false. Names keep their case, so Tries
    // goes to -1 on its own while tries returns to 0. The variable lit becomes true, then counts
    // from 1 to 2, and inverting the 5 of depth gives 0.
    state.Increment("tries");
    state.Decrement("tries");
    state.Decrement("Tries");
    state.Invert("lit");
    state.Increment("lit");
    state.Set("depth", Value(5));
    state.Invert("depth");
    state.Invert("gone");
    state.Clear("gone");

    // Asking with a default must not create the variable: absent is missing from the list below.
    EXPECT_EQ(state.Get("absent", 5), Value(5));
    EXPECT_EQ(state.Get("absent", false), Value(false));
    Value litTwice(true);
    litTwice.setCounter(2);
    EXPECT_THAT(state.GetEnumerator(), ElementsAre(Pair("Tries", Value(-1)), Pair("depth", Value(0)),
                                                   Pair("lit", litTwice), Pair("tries", Value(0))));
}

TEST_F(Variables, DecideWhetherAClipUnlocksItsAchievement)
{
    const auto clip = [](std::string name) {
        return R"({ "type": "AchievementAsset", "duration": 1, "_achievement": { "_steamAchievementAPIName": ")" +
               name + R"(" }, "_condition": [{ "variableName": "open", "valueBool": true, "localScope": true }] })";
    };
    Load(R"({ "name": "Gate", "components": { "GameState": {}, "PlayableDirector": { "playOnEnable": true,
        "timeline": { "tracks": [{ "type": "FlowControlTrack", "clips": [)" +
         clip("EARLY") + ',' + clip("LATE") + "] }] } } } }");
    StepSeconds(0.5f);
    // A condition of local scope looks the name up behind its owner's, as Gate//open. Set after
    // half a second, it comes too late for EARLY and in time for LATE.
    GameState::instance()->Set("Gate//open", Value(true));
    StepSeconds(1);
    EXPECT_FALSE(WasLogged("EARLY"));
    EXPECT_TRUE(WasLogged("Achievement unlocked: LATE"));
}

/// A level "Dock" that has just started at "Start", which does not save.
class Snapshots : public EngineTest {
protected:
    Snapshots()
    {
        Write("project", R"({ "type": "Project", "scenes": ["test/Boot", "test/Dock"] })");
        Write("test/Dock", R"({ "type": "Scene", "objects": [
            { "name": "Start", "components": { "StageCheckpoint": {
                "_playerLocation": ".", "_startPoint": true, "_canSaveState": false } } },
            { "name": "Pier", "components": { "StageCheckpoint": { "_playerLocation": ".", "_featureUnlock": ["Winch"] } } }] })");
        Write("test/CommonScene", kBareCommonScene);
        // The first use of the engine has to come after the project and its scenes are written.
        engine();
        Scenes::Get().Load("test/CommonScene", LoadMode::Single);
        EXPECT_TRUE(StepUntil([] { return StageCheckpoint::currentCheckpoint(); }));
    }

    static GameState& state() { return *GameState::instance(); }
    static SaveManager& saves() { return *GlobalsManager::FindSaveManager(); }

    /// The name of the checkpoint at which the reloaded level arrives.
    std::string Arrival()
    {
        // Call this after asking for the reload and before the old level goes. Names cannot tell
        // the two levels apart, as Pier may follow Pier, so it waits for the old checkpoint's
        // reference to go empty and then for a new checkpoint.
        const Ref<StageCheckpoint> old = StageCheckpoint::currentCheckpoint();
        return StepUntil([&] { return !old && StageCheckpoint::currentCheckpoint(); })
                   ? StageCheckpoint::currentCheckpoint()->name()
                   : "";
    }
};

TEST_F(Snapshots, AreTakenOnceForEachCheckpointThatMaySave)
{
    state().SetCurrentCheckpoint(Find<StageCheckpoint>("Start"));
    EXPECT_EQ(state().GetCurrentCheckpointName(), "");
    EXPECT_EQ(saves().GetSaveVersion(), 0);

    // The second visit raises the live count to 2 but takes no snapshot, so the save keeps 1 and
    // stays at version 1.
    for (int visit = 0; visit < 2; ++visit) {
        state().Increment("visits");
        state().SetCurrentCheckpoint(Find<StageCheckpoint>("Pier"));
    }
    EXPECT_EQ(saves().GetSaveVersion(), 1);
    EXPECT_EQ(*saves().GetSaveState(), (SaveState{"Dock", "Pier", {{"visits", Value(1)}}}));
    EXPECT_TRUE(saves().IsFeatureUnlocked("Winch"));
}

TEST_F(Snapshots, ARestartGivesBackTheVariablesAsTheyWere)
{
    state().Increment("tries");
    state().SetCurrentCheckpoint(Find<StageCheckpoint>("Pier"));
    // After the snapshot tries goes to 2 and later appears; the restart must bring back 1 and drop
    // later.
    state().Increment("tries");
    state().Invert("later");

    state().RestartCurrentCheckpoint();
    EXPECT_EQ(Arrival(), "Pier");
    EXPECT_THAT(state().GetEnumerator(), ElementsAre(Pair("tries", Value(1))));
    EXPECT_EQ(saves().GetSaveVersion(), 1);
}

TEST_F(Snapshots, ContinuingTakesTheLastOfARepeatedName)
{
    saves().SetSaveState({"Dock", "Pier", {{"tries", Value(1)}, {"tries", Value(2)}}});
    GameState::LoadSavedGame();
    EXPECT_EQ(Arrival(), "Pier");
    EXPECT_THAT(state().GetEnumerator(), ElementsAre(Pair("tries", Value(2))));
}

TEST_F(Snapshots, WithoutOneARestartReloadsTheCheckpointLastJumpedTo)
{
    state().RestartCheckpoint("Nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't find checkpoint named 'Nowhere' to jumpt to.")));
    state().RestartCheckpoint("Pier");
    EXPECT_EQ(Arrival(), "Pier");

    // With nothing saved, restarting and continuing both fall back on the last jump, and none of
    // these arrivals at Pier saves, so the version stays 0.
    state().RestartCurrentCheckpoint();
    EXPECT_EQ(Arrival(), "Pier");
    saves().SetSaveState({});
    GameState::LoadSavedGame();
    EXPECT_EQ(Arrival(), "Pier");
    EXPECT_EQ(saves().GetSaveVersion(), 0);
}

}
}
