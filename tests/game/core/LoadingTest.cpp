/*
 * Follows levels from the launch of the game through loading, arriving, failing and leaving.
 * Launch or Boot begins a run, Travel and the checkpoint jumps ask for levels, and Arrival waits
 * and names where the player came out. The checks then look at the open scenes, the files of the
 * bundles, the logged errors and the save. Several tests change something in one level and look
 * for traces of it in the next.
 */
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Environment.h"
#include "engine/ui/Image.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/components/Switches.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/state/GameState.h"
#include "game/debug/DebugMenu.h"
#include "game/player/followers/RigFollowers.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class Loading : public GameTest {
protected:
    static LoadGameScene& loader() { return *LoadGameScene::instance(); }

    static std::vector<std::string> OpenScenes()
    {
        std::vector<std::string> names;
        for (const Scene& scene : Scenes::Get().loaded())
            names.push_back(scene.name());
        return names;
    }
};

TEST_F(Loading, BootsThroughTheCommonSceneToTheTitle)
{
    // Launch returns while the first scene is still the open one, so the way to the title can be
    // watched from its beginning.
    Launch();
    EXPECT_THAT(OpenScenes(), ElementsAre("Boot"));
    EXPECT_EQ(Arrival(), "Frontend/Start");
    EXPECT_THAT(OpenScenes(), ElementsAre("CommonScene", "Frontend"));
    EXPECT_EQ(Scenes::Get().active().name(), "Frontend");
    EXPECT_EQ(GameState::instance()->GetSaveState(), nullptr);
}

TEST_F(Loading, StartsWithALevelAlreadyOpen)
{
    ShipBundle("Far");
    // The names asked for differ in case from the levels' own, and must still lead to them.
    for (const auto& [asked, level] : {std::pair("harbour", "Harbour"), {"FAR", "Far"}}) {
        Launch(asked);
        // Counted in exact steps: the checkpoint is still absent after the third and present after
        // the fourth.
        Step(3);
        EXPECT_EQ(StageCheckpoint::currentCheckpoint(), nullptr);
        Step();
        EXPECT_NE(StageCheckpoint::currentCheckpoint(), nullptr);

        EXPECT_EQ(Arrival(), std::string(level) + "/Start");
        EXPECT_THAT(OpenScenes(), ElementsAre("CommonScene", level));
        EXPECT_EQ(Scenes::Get().active().name(), level);
        EXPECT_EQ(FindComponents<Camera>().size(), 2u);

        Travel("Frontend");
        EXPECT_THAT(OpenScenes(), ElementsAre("CommonScene", "Frontend"));
        EXPECT_FALSE(Assets::Get().files().Contains("Far/Far.json"));
        Quit();
    }
}

TEST_F(Loading, ChangesLevelOnlyInTheDark)
{
    Boot();
    const Object& screen = Find("Loading screen");
    // Tells a load as a list of views, adding one when it differs from the entry before. Full
    // black hides whatever else is on, so it takes precedence. The callback writes into the same
    // list, which is why black can stand on both sides of it.
    const auto story = [&](const std::string& level) {
        std::vector<std::string> told;
        // The callback has to run before the level's checkpoint exists; if one is found, the entry
        // reads "called back late" and the comparison fails.
        loader().LoadScene(
            level, [&] { told.push_back(FindComponent<StageCheckpoint>() ? "called back late" : "called back"); });
        for (; loader().isBusy(); Step()) {
            const char* seen = screen.isActiveSelf() ? "screen" : OpenScenes().size() > 1 ? "level" : "nothing";
            if (const std::string view = tint().a == 1 ? "black" : seen; told.empty() || told.back() != view)
                told.push_back(view);
        }
        return told;
    };

    // The way to Harbour shows the old level, then the loading screen between two stretches of
    // black. The way back shows no loading screen, and it begins in the dark that the first load
    // left behind.
    EXPECT_THAT(story("Harbour"), ElementsAre("level", "black", "screen", "black", "called back", "black"));
    EXPECT_THAT(story("FrontEnd"), ElementsAre("black", "called back", "black"));
    EXPECT_EQ(loader().currentSceneName(), "FrontEnd");
    EXPECT_EQ(loader().scene(), &Scenes::Get().active());
}

TEST_F(Loading, KeepsTheSpinnerTurningWhileTimeStandsStill)
{
    Boot();
    // Scaled time stops at 0, so the spinner must not depend on it. After a quarter of a second it
    // shows another picture, and after a full second the first one again.
    Time::setScale(0);
    loader().SetLoadingScreenVisible(true);
    Step(2);
    const auto first = Find<Image>("Spinner").sprite;
    StepSeconds(0.25f);
    EXPECT_NE(Find<Image>("Spinner").sprite, first);
    StepSeconds(0.75f);
    EXPECT_EQ(Find<Image>("Spinner").sprite, first);
}

TEST_F(Loading, TheLoadingScreenTakesThePlayAreaOffTheRideItIsOn)
{
    Boot();
    // The disabled track comes first in the scene, and the one that is running has to be found and
    // switched off all the same.
    Load(R"({ "name": "Parked", "components": { "CameraTrack": { "enabled": false } } },
            { "name": "Riding", "components": { "CameraTrack": {} } })");
    Step();
    loader().SetLoadingScreenVisible(true);
    Step();
    EXPECT_FALSE(Find<CameraTrack>("Riding").isEnabled());
}

TEST_F(Loading, RedirectsALevelThatCannotBeLoaded)
{
    ShipBundle("Missing");
    ShipBundle("Damaged");
    ShipBundle("Wrong", R"({ "template": "Wrong/Nothing" })");
    // The levels fail in different ways: Unknown was never shipped, Missing loses its file,
    // Damaged is cut to 100 bytes, and Wrong names a template that its bundle does not hold. The
    // bundle files have lower-case names.
    std::filesystem::remove(folder / "missing");
    std::filesystem::resize_file(folder / "damaged", 100);
    Boot("Harbour");

    for (const std::string level : {"Unknown", "Missing", "Damaged", "Wrong"}) {
        StageCheckpoint::JumpToSceneWithCheckpoint(level, "Deep inside", true);
        EXPECT_EQ(Arrival(), "Frontend/Start");
        EXPECT_EQ(Scenes::Get().active().name(), "Frontend");
        const std::vector<std::string> errors = TakeErrors();
        // Unknown logs the redirection alone; the others log one more error before it.
        ASSERT_EQ(errors.size(), level == "Unknown" ? 1u : 2u);
        EXPECT_THAT(errors.back(), HasSubstr(level + " not present in the build, redirecting to 'Frontend'."));
    }
    EXPECT_FALSE(Assets::Get().files().Contains("Wrong/Wrong.json"));
    // The save must still name the last level that was properly reached, not one that failed.
    EXPECT_EQ(GameState::instance()->GetSaveState()->_currentSceneName, "Harbour");
}

TEST_F(Loading, ServesLoadsOneAfterAnother)
{
    ShipBundle("Far");
    Boot();
    std::vector<std::string> arrivals;
    // Asked for without a step in between, so the requests have to queue. The same level asked for
    // twice is served twice.
    for (const char* level : {"Far", "Far", "Harbour"})
        StageCheckpoint::JumpToSceneWithCheckpoint(level, "Start", true,
                                                   [&] { arrivals.push_back(loader().currentSceneName()); });
    EXPECT_EQ(Arrival(), "Harbour/Start");
    EXPECT_THAT(arrivals, ElementsAre("Far", "Far", "Harbour"));
    EXPECT_THAT(OpenScenes(), ElementsAre("CommonScene", "Harbour"));
}

TEST_F(Loading, ALevelThatDrawsNearLeavesTheNextOneTheRigsView)
{
    // Left without walking out, as a level is when the player goes back to the title from within.
    ShipBundle("Far", R"({ "name": "Cellar", "components": {
        "BoxCollider": { "size": [10, 10, 10], "trigger": true },
        "DrawDistanceVolume": { "farClipPlaneInVolume": 20, "farClipPlaneOutVolume": 300 } } })");
    Boot();
    // This is the rig's own value; neither the 20 inside the volume nor the 300 outside it may
    // remain at the end.
    const float rigs = Camera::Main()->farClip;
    Travel("Far");
    ASSERT_TRUE(StepUntil([] { return Camera::Main()->farClip == 20; }, 2)) << "the cellar is drawn near";
    Travel("Frontend");
    EXPECT_EQ(Camera::Main()->farClip, rigs);
}

TEST_F(Loading, ALevelThatClearsToAColourLeavesTheNextOneTheRigsSky)
{
    ShipBundle("Plain", R"({ "name": "Script", "components": { "PlayableDirector": { "playOnEnable": true,
        "wrapMode": "Hold", "timeline": { "type": "TimelineAsset", "duration": 1, "tracks": [{
            "type": "FlowControlTrack", "name": "Sky", "clips": [{ "type": "RenderingSettingsAsset", "start": 0,
                "duration": 0.5, "_setSkyboxMaterial": true, "_skyboxType": "Colour",
                "_skyboxClearColour": "#203040" }] }] } } } })");
    Boot();
    // The pair holds copies, so these values stay as they were when the level changes the camera.
    const auto [clear, background] = std::pair(Camera::Main()->clear, Camera::Main()->background);
    Travel("Plain");
    ASSERT_TRUE(StepUntil([] { return Camera::Main()->clear == Camera::Clear::Colour; }, 2)) << "the level is plain";
    Travel("Frontend");
    EXPECT_EQ(Camera::Main()->clear, clear);
    EXPECT_EQ(Camera::Main()->background, background);
}

TEST_F(Loading, ALevelWithoutASkyOfItsOwnStartsClearOfTheFogOfTheLastOne)
{
    ShipBundle("Misty", R"({ "name": "Script", "components": { "PlayableDirector": { "playOnEnable": true,
        "wrapMode": "Hold", "timeline": { "type": "TimelineAsset", "duration": 1, "tracks": [{
            "type": "FlowControlTrack", "name": "Air", "clips": [{ "type": "RenderingSettingsAsset", "start": 0,
                "duration": 0.5, "_setFogSettings": true, "_fogEnable": true, "_fogEnd": 12,
                "_fogBlend": [[0, 1], [1, 1]] }] }] } } } })");
    ShipBundle("Far");
    Boot();
    Travel("Misty");
    // The clip lasts half a second and the director holds its end, so the fog is still there when
    // the player leaves and has to be cleared by the change of level.
    ASSERT_TRUE(StepUntil([] { return Environment::Current().fog.enabled; }, 2)) << "the level is misty";
    Travel("Far");
    EXPECT_FALSE(Environment::Current().fog.enabled);
    EXPECT_EQ(Environment::Current().fog.end, Environment::Fog().end);
}

TEST_F(Loading, TheNextLevelDoesNotFeelThePlayerWhereTheLastOneLeftThem)
{
    // Where the player stood in the last level, away from the next one's start, lie a floor tile of a grid and a
    // door's latch at the height of the hands.
    ShipBundle("Underfoot", R"({ "name": "Grid", "components": { "GridVask": { "_gridCollider": ["./Tile", "./Path"],
        "_pathCollider": ["./Path"], "_globalFail": "./Red" } }, "children": [
            { "name": "Red", "active": false },
            { "name": "Tile", "position": [4, 0, 4],
              "components": { "BoxCollider": { "trigger": true, "centre": [0, 0.2, 0], "size": [1.5, 0.4, 1.5] } } },
            { "name": "Path", "position": [-4, 0, -4],
              "components": { "BoxCollider": { "trigger": true, "centre": [0, 0.2, 0], "size": [1, 0.4, 1] } } }
        ] },
        { "name": "Latch", "position": [4, 1.1, 4],
          "components": { "BoxCollider": { "trigger": true, "size": [1.6, 0.5, 1.6] }, "DoorCloseTrigger": {} } })");
    ShipBundle("Far");
    Boot();
    Travel("Far");
    // Puts the player where the tile and the latch of the next level lie. The tile belongs to the
    // grid but not to its path, so a contact left over from here would show Red.
    ASSERT_TRUE(player.WalkTo({4, 0, 4}));
    Travel("Underfoot");
    player.Wait(1);
    EXPECT_FALSE(Find("Grid/Red").isActiveSelf()) << "the grid failed the player before they were on it";
    EXPECT_TRUE(Find<DoorCloseTrigger>("Latch").isEnabled()) << "a hand closed the door before it was there";
}

TEST_F(Loading, LetsTheDebugMenuChooseALevel)
{
    Boot();
    EXPECT_EQ(ClickEntry("Scene"), "Frontend");
    EXPECT_EQ(ClickEntry("Scene"), "Harbour");
    ClickEntry("Load Scene");
    EXPECT_EQ(Arrival(), "Harbour/Start");

    *Find<LoadGameScene>().FindField("_hideScenesInDebugMenu").As<std::vector<std::string>>() = {"Boot", "Frontend",
                                                                                                 "Harbour"};
    // With these three hidden the click finds no other level to offer, and the choice stays where
    // it was.
    EXPECT_EQ(ClickEntry("Scene"), "Harbour");
}

TEST_F(Loading, CrossesLevelsAndContinuesInTheNextRun)
{
    ShipBundle("Far");
    Boot();
    Travel("Far");
    Travel("Harbour");
    // Set before the checkpoint and raised to 4 after it, so a continued run must read 3.
    GameState::instance()->Set("Gulls", Value(3));

    // Time alone must not move the checkpoint on; walking to the gate does.
    player.Wait(6);
    EXPECT_EQ(GameState::instance()->GetCurrentCheckpointName(), "Start");
    ASSERT_TRUE(player.WalkTo({0, 0, 19}));
    ASSERT_TRUE(StepUntil([] { return GameState::instance()->GetCurrentCheckpointName() == "SeaGate"; }));
    GameState::instance()->Increment("Gulls");

    // Twice, because continuing must itself leave a good save.
    for (int run = 0; run < 2; ++run) {
        Quit();
        Boot();
        GameState::LoadSavedGame();
        EXPECT_EQ(Arrival(), "Harbour/SeaGate");
        player.Wait(2);
        EXPECT_THAT(player.feet(), Near(Find("SeaGate").transform().position(), 0.02f));
        EXPECT_EQ(GameState::instance()->Get("Gulls", 0).counter(), 3);
        // The test sets neither this flag nor the lamps itself. Both come from the level, and must
        // be in place again after continuing.
        EXPECT_TRUE(GameState::instance()->Get("TideBellRung", false).flag());
        EXPECT_TRUE(Find("Gate lamps").isActiveSelf());
    }
}

}
}
