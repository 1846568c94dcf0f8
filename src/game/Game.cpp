/*
 * Registers the types with the engine, then opens the first scenes. InstallGame must come before
 * StartGame, since the scenes name the registered types.
 */
#include "game/Game.h"

#include "engine/data/Project.h"
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/core/loading/BundledSceneLoader.h"
#include "game/core/loading/LoadGameScene.h"
#include "toolkit/Toolkit.h"

namespace qel {
namespace {

/// The path of its scene, once that can be read.
std::string OpenLevel(std::string_view level)
{
    // A bundle is tried first, so it wins over a built-in scene of the same name.
    if (auto* loader = FindComponent<BundledSceneLoader>(); loader && loader->Contains(level))
        return loader->OpenBundle(level);

    // Scene 0 is the boot scene and is passed over, as is the common scene, which StartGame loads
    // itself.
    for (const std::string& path : std::span(Project::Get().scenes).subspan(1))
        if (const std::string_view name = LastPathPart(path);
            EqualsIgnoringCase(name, level) && name != LoadGameScene::COMMON_SCENE_NAME)
            return path;
    throw ContentError(fmt::format("there is no level \"{}\"", level));
}

}

void InstallGame(Engine& engine)
{
    InstallToolkit(engine);

    Types& types = Types::Get();
    RegisterAudio(types);
    RegisterCore(types);
    RegisterDebug(types);
    RegisterEffects(types);
    RegisterEnemies(types);
    RegisterInteraction(types);
    RegisterMinigames(types);
    RegisterPlayer(types);
    RegisterScripting(types);
    RegisterText(types);
}

void StartGame(std::string_view level)
{
    // The boot scene goes in first, so that OpenLevel can find a loader that came with it.
    Scenes::Get().LoadNow(std::span(Project::Get().scenes).first(1));
    if (!level.empty())
        Scenes::Get().LoadNow(std::array<std::string, 2>{LoadGameScene::COMMON_SCENE_NAME, OpenLevel(level)});
}

}
