#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace qel {

class Bundle;

/// Loads and unloads a level by its name, whether it is built in or ships as a bundle. It lasts for the whole run.
class BundledSceneLoader final : public Component {
public:
    static void Describe(TypeBuilder<BundledSceneLoader>& type);

    std::vector<std::string> bundledScenes;  ///< In lower case.

    bool Contains(std::string_view scene) const;

    /// The routine ends when the load has been asked for, with its activation held back.
    /// A bundle that cannot be opened gives an operation that has failed.
    RoutineHandle LoadSceneAsync(const std::string& scene, LoadMode mode);

    /// For a built-in level the routine ends when the unload has been asked for.
    RoutineHandle UnloadSceneAsync(const std::string& scene);

    /// Each hands the last operation over once.
    SceneOperationPtr GetLoadAsyncOperation() { return std::exchange(loadAsync, nullptr); }
    SceneOperationPtr GetUnloadAsyncOperation() { return std::exchange(unloadAsync, nullptr); }

    /// Makes a bundle's files readable until its level is unloaded, and gives the path of its scene.
    /// Throws a ContentError if the bundle is missing or damaged.
    std::string OpenBundle(std::string_view scene);

    void Check() const override;
    void OnCreate() override { Scenes::Get().KeepAcrossLoads(object()); }

private:
    Routine Load(std::string scene, LoadMode mode);
    Routine Unload(std::string scene);

    std::map<std::string, std::shared_ptr<Bundle>> loadedBundles;  ///< By the level's name in lower case.
    SceneOperationPtr loadAsync;
    SceneOperationPtr unloadAsync;
};

/// Waits until a load needs only to be allowed to activate, or has failed.
Routine Readiness(SceneOperationPtr load);

}
