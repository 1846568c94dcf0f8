/*
 * Starts scene loads and unloads, and mounts a bundle first where the level ships as one. A load
 * leaves its operation in loadAsync with activation held back; the caller waits for the routine,
 * takes the operation, waits for Readiness and then allows activation. Unloading a bundled level
 * goes the other way: scene first, then the mount, then the entry in loadedBundles.
 */
#include "game/core/loading/BundledSceneLoader.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Bundle.h"
#include "engine/data/Project.h"
#include "game/effects/headset/QuestSkybox.h"

namespace qel {
namespace {

/// Null if there is no such scene.
SceneOperationPtr StartUnloading(std::string_view name)
{
    Scene* scene = Scenes::Get().Named(name);
    return scene ? Scenes::Get().Unload(*scene) : nullptr;
}

}

Routine Readiness(SceneOperationPtr load)
{
    // A load that is held back does not become done by itself, so waiting for isDone alone would
    // never end. The isDone test lets a failed operation through.
    while (!load->isDone && load->progress < SceneOperation::kReady)
        co_await EndOfFrame();
}

void BundledSceneLoader::Describe(TypeBuilder<BundledSceneLoader>& type)
{
    type.Field("bundledScenes", &BundledSceneLoader::bundledScenes);
}

void BundledSceneLoader::Check() const
{
    std::vector<std::string> shipped;
    std::ranges::transform(Project::Get().bundles, std::back_inserter(shipped), ToLower);
    // Order does not matter, but case and count do. Only the project's names are lowered here, so
    // a capital in bundledScenes fails the check.
    if (!std::ranges::is_permutation(bundledScenes, shipped))
        throw ContentError("\"bundledScenes\" must list the bundles of project.json, in lower case");
}

bool BundledSceneLoader::Contains(std::string_view scene) const
{
    return std::ranges::count(bundledScenes, ToLower(scene)) > 0;
}

RoutineHandle BundledSceneLoader::LoadSceneAsync(const std::string& scene, LoadMode mode)
{
    Log::Info("LoadSceneAsync {0}", scene);
    return StartRoutine(Load(scene, mode));
}

RoutineHandle BundledSceneLoader::UnloadSceneAsync(const std::string& scene)
{
    Log::Info("UnloadSceneAsync {0}", scene);
    if (QuestSkybox* sky = QuestSkybox::Instance())
        sky->UnloadSkyboxes();
    return StartRoutine(Unload(scene));
}

std::string BundledSceneLoader::OpenBundle(std::string_view scene)
{
    const std::string name = ToLower(scene);
    // A bundle that is still open is reused. If opening throws, nothing has been mounted or
    // stored, and a later call tries again.
    if (!loadedBundles.contains(name)) {
        const std::filesystem::path file = Engine::Get().bundleDir() / name;
        Log::Info("Attempting to load bundle {0}", file.string());
        const auto bundle = std::make_shared<Bundle>(file);
        Log::Info("Asset bundle {0} loaded {1}", bundle->name(), "True");
        Assets::Get().Mount(bundle);
        loadedBundles.emplace(name, bundle);
    }

    // Takes the first scene, so a bundle must hold at least one.
    const std::string& path = loadedBundles.at(name)->scenePaths().front();
    Log::Info("Loaded bundle contains scene {0}", path);
    return path;
}

Routine BundledSceneLoader::Load(std::string scene, LoadMode mode)
{
    if (Contains(scene)) {
        try {
            // From here on the name is the scene's path within the bundle.
            scene = OpenBundle(scene);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
            // The caller still gets an operation: Readiness returns at once, and the error can be
            // read from it.
            loadAsync = std::make_shared<SceneOperation>(SceneOperation{.isDone = true, .error = error.what()});
            co_return;
        }
        Log::Info("Loading scene {0}", scene);
    }
    loadAsync = Scenes::Get().Load(scene, mode);
    loadAsync->allowActivation = false;
}

Routine BundledSceneLoader::Unload(std::string scene)
{
    Assets::Get().ReleaseUnused();
    const std::string name = ToLower(scene);
    if (!loadedBundles.contains(name)) {
        // Null if no scene of that name is found, so the caller must allow for that.
        unloadAsync = StartUnloading(scene);
        co_return;
    }

    Log::Info("UnloadSceneAsync from bundle");
    const std::shared_ptr<Bundle> bundle = loadedBundles.at(name);
    const std::string_view sceneName = LastPathPart(bundle->scenePaths().front());
    Log::Info("Unloading scene {0}", sceneName);
    // This operation is not stored in unloadAsync; for a bundled level the routine itself is what
    // to wait for.
    const Routine unloading = Completion(StartUnloading(sceneName));
    co_await unloading;

    // Must follow the wait, as the scene may need the bundle's files until it is gone.
    Assets::Get().Unmount(*bundle);
    Log::Info("Asset bundle {0} unloaded", bundle->name());
    // Lets the next OpenBundle open and mount the file afresh.
    loadedBundles.erase(name);
}

}
