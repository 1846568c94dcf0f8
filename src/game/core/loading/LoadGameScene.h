#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PerRun.h"

#include <optional>

namespace qel {

class BundledSceneLoader;
class ShaderCollection;

/// The level loader: every change of level goes through it. A level's name may be written in any case.
class LoadGameScene final : public Component {
public:
    enum class LoadState { Idle, AsyncLoad, NeedsActivate, Recenter, Callback };
    using FinishedCallback = std::function<void()>;

    struct ShaderVariantWarmUpDef {
        static void Describe(TypeBuilder<ShaderVariantWarmUpDef>& type);

        std::string sceneName;
        std::vector<std::shared_ptr<ShaderCollection>> variantCollection;
    };

    static constexpr char COMMON_SCENE_NAME[] = "CommonScene";

    static void Describe(TypeBuilder<LoadGameScene>& type);
    static LoadGameScene* instance() { return _instance->get(); }

    /// Fades to black and replaces the level. The callback runs before the new level's objects are created, and the
    /// view stays black until a checkpoint fades it in. A load that is asked for during another follows it.
    void LoadScene(std::string sceneName, FinishedCallback callback = {});

    /// Whether any load is under way or waiting for its turn.
    bool isBusy() const { return _lastLoad.isRunning(); }

    /// As it was asked for, or the level that it was redirected to.
    const std::string& currentSceneName() const { return _loadedScene; }

    /// Null while there is no level.
    Scene* scene();
    void SetActiveScene();

    /// From the next frame on.
    void SetLoadingScreenVisible(bool enable);
    void WarmUpShadersForScene(std::string_view sceneName) const;

    void Check() const override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void AddDebugEntries();
    void ChooseNextScene();

    Routine Load(std::string sceneName, FinishedCallback callback, RoutineHandle previous);
    Routine UnloadLevel(std::string sceneName);
    Routine LoadLevel(bool withLoadingScreen);
    Routine AwaitLevel(RoutineHandle request);
    void Redirect();
    void AdvanceState();

    static inline PerRun<Ref<LoadGameScene>> _instance;

    std::string _sceneName;  ///< The level that the game starts in, and then the debug menu's choice.
    std::vector<std::string> _hideScenesInDebugMenu;
    std::vector<std::string> _scenesWithoutLoadingScreen;
    std::vector<ShaderVariantWarmUpDef> _shaderWarmUp;
    Ref<Transform> _loadingRoot;
    std::string _missingSceneRedirectName = "Frontend";

    Ref<BundledSceneLoader> _bundleLoader;
    std::vector<std::string> _scenesInBuild;  ///< In lower case.
    std::string _loadedScene;
    int _loadedSceneIdx = 0;
    Ref<Scene> _scene;
    /// What of the main camera a level may change, as the rig has it before any level does.
    struct View {
        float farClip = 0;
        Camera::Clear clear = Camera::Clear::Sky;
        Colour background;
    };
    std::optional<View> _rigView;

    RoutineHandle _lastLoad;
    std::string _loadingSceneName;
    FinishedCallback _loadingCallback;
    SceneOperationPtr _async;
    SceneOperationPtr _unloadAsync;
    LoadState _state = LoadState::Idle;
    bool _isLoading = false;  ///< A level that is loaded waits to become the active scene.
    bool _needsShowLoadScreen = false;
    bool _needsHideLoadScreen = false;
};

}
