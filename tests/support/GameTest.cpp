/*
 * Boots the shipped game inside the test's folder. Launch starts the engine, copies the bundles
 * there, and adds the ones made by ShipBundle, which must therefore come before it. Boot and
 * Travel then rely on Arrival, which steps until a checkpoint is current, loading is over and the
 * tint is fully transparent.
 */
#include "support/GameTest.h"

#include "engine/data/Bundle.h"
#include "engine/data/Project.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"
#include "support/BuildPaths.h"

namespace qel {

void GameTest::Boot(std::string_view level)
{
    Launch(level);
    if (Arrival().empty())
        throw std::runtime_error("the game never showed a level");
}

void GameTest::Launch(std::string_view level)
{
    engine();
    std::vector<std::string> bundles = _ownBundles;
    for (const std::string& shipped : Project::Get().bundles) {
        bundles.push_back(ToLower(shipped));
        // Files already there stay, so a later boot copies nothing twice, and a test's own bundle
        // wins over a shipped one of the same name.
        copy_file(BuildDir() / "game" / bundles.back(), folder / bundles.back(),
                  std::filesystem::copy_options::skip_existing);
    }
    // The shipped loader does not know the test's bundles, so a template listing both kinds is
    // written over it.
    if (!_ownBundles.empty())
        Write("common/loading/SceneLoader",
              fmt::format(
                  R"({{ "type": "Template", "components": {{ "BundledSceneLoader": {{ "bundledScenes": {} }} }} }})",
                  ToJson(bundles)));
    StartGame(level);
}

void GameTest::ShipBundle(const std::string& level, std::string_view objects)
{
    constexpr std::string_view kGround = R"(
        { "name": "Floor", "template": "common/scenery/Masonry", "position": [0, -0.5, 0], "scale": [60, 1, 60] },
        { "name": "Start", "components": { "StageCheckpoint": { "_playerLocation": ".", "_startPoint": true } } })";

    const TempDir files;
    // Level "Dock" becomes the scene "Dock/Dock", in a bundle named "dock".
    const std::string scene = level + '/' + level;
    WriteFile(files / (scene + ".json"), fmt::format(R"({{ "type": "Scene", "objects": [{}{}{}] }})", kGround,
                                                     objects.empty() ? "" : ",", objects));
    Bundle::Pack(files.path(), {&scene, 1}, folder / _ownBundles.emplace_back(ToLower(level)));
}

std::string GameTest::Arrival()
{
    const auto hasArrived = [] {
        return StageCheckpoint::currentCheckpoint() && !LoadGameScene::instance()->isBusy() && tint().a == 0;
    };
    // StepUntil asks before it steps, so without this frame the state from before a jump could
    // pass for an arrival.
    Step();
    if (!StepUntil(hasArrived, 40))
        return {};
    // The checkpoint is not null here, as hasArrived has just tested it.
    return LoadGameScene::instance()->currentSceneName() + '/' + StageCheckpoint::currentCheckpoint()->name();
}

void GameTest::Travel(const std::string& level, const std::string& checkpoint)
{
    StageCheckpoint::JumpToSceneWithCheckpoint(level, checkpoint, true);
    EXPECT_EQ(Arrival(), level + '/' + checkpoint);
}

Colour GameTest::tint()
{
    return Camera::Main()->tint;
}

}
