/*
 * Replaces one level by another: a load fades to black, unloads the old level, loads the new one
 * beside the scenes that stay open, then leaves it to a per-frame state machine to run the
 * caller's callback and let the level activate. The steps are routines that share
 * `_loadingSceneName`, `_async` and `_bundleLoader`, so two loads must not overlap; each waits for
 * the one asked for before it. A redirect changes the shared name midway, so the steps after
 * loading read that member for the level's name and not the argument. The loading screen is only
 * requested by the routines and is switched in `OnFrame`.
 */
#include "game/core/loading/LoadGameScene.h"

#include "engine/data/Assets.h"
#include "engine/data/Project.h"
#include "engine/data/Template.h"
#include "engine/render/ShaderCollection.h"
#include "game/audio/music/MusicSystem.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/components/CameraHelper.h"
#include "game/core/loading/BundledSceneLoader.h"
#include "game/core/loading/LoadCommonScene.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/core/save/SaveGame.h"
#include "game/debug/DebugDisplay.h"
#include "game/debug/DebugParameterPanel.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/portals/PortalSwitcher.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/followers/RigFollowers.h"
#include "game/text/dialogue/DialogueSystem.h"

namespace qel {
namespace {

// A load with the loading screen fades three times, to black, to clear and to black again, so it
// spends about 6 seconds in fades; without the screen there is one fade of 2 seconds.
constexpr float kFadeSeconds = 2;
constexpr int kFramesBeforeWarmUp = 10;
// `Load` waits one frame longer than this at its end, 5 frames, because the callback that may
// start this wait runs only in a later `OnFrame`.
constexpr int kFramesBeforeDefaultJump = 4;

// Entries of the list may be whole paths, as only their last part is compared. `name` is not cut
// down in the same way, so it must be a bare name.
bool Lists(const std::vector<std::string>& scenes, std::string_view name)
{
    return std::ranges::any_of(scenes,
                               [&](const std::string& scene) { return EqualsIgnoringCase(LastPathPart(scene), name); });
}

Routine FadeTo(Colour colour)
{
    if (FadeSystem* fades = FadeSystem::instance())
        fades->StartFadeOut(colour, kFadeSeconds, 0);
    // The instance is asked for again on each frame, so a fade system that goes away during the
    // wait ends it. Without one the routine returns at once.
    while (FadeSystem::instance() && FadeSystem::instance()->isFading())
        co_await EndOfFrame();
}

Routine DefaultJump()
{
    co_await EndOfFrame(kFramesBeforeDefaultJump);
    StageCheckpoint::JumpToDefault();
}

/// Whatever must not leak from one level into the next.
void ResetGameWideState()
{
    Assets::Get().ReleaseUnused();
    if (SwitchHandAliases* hands = SwitchHandAliases::instance())
        hands->ClearOverride();
    if (DialogueSystem* dialogue = DialogueSystem::instance())
        dialogue->StopAll();
    // As a jump to a checkpoint does: a level without music of its own would play on whatever the title or the level
    // before it left playing.
    if (MusicSystem* music = MusicSystem::instance())
        music->Reset();
    if (DebugDisplay* display = DebugDisplay::instance())
        display->Hide();
    if (PauseMenuManager* menu = FindComponent<PauseMenuManager>())
        menu->setEnablePauseMenuKey(true);
    PauseMenuManager::UnPauseGame();
    Scenes::Get().setPriority(LoadingPriority::BelowNormal);
}

}

void LoadGameScene::ShaderVariantWarmUpDef::Describe(TypeBuilder<ShaderVariantWarmUpDef>& type)
{
    using T = ShaderVariantWarmUpDef;
    type.Field("sceneName", &T::sceneName).Field("variantCollection", &T::variantCollection);
}

void LoadGameScene::Describe(TypeBuilder<LoadGameScene>& type)
{
    using T = LoadGameScene;
    type.Field("_sceneName", &T::_sceneName)
        .Field("_hideScenesInDebugMenu", &T::_hideScenesInDebugMenu)
        .Field("_scenesWithoutLoadingScreen", &T::_scenesWithoutLoadingScreen)
        .Field("_shaderWarmUp", &T::_shaderWarmUp)
        .Field("_loadingRoot", &T::_loadingRoot)
        .Field("_missingSceneRedirectName", &T::_missingSceneRedirectName);
}

// Gathers the level names that the settings refer to and throws at the first that is neither a
// scene nor a bundle of the project. `_hideScenesInDebugMenu` is left out: an unknown name there
// merely hides nothing.
void LoadGameScene::Check() const
{
    std::vector<std::string> named = _scenesWithoutLoadingScreen;
    named.insert(named.end(), {_sceneName, _missingSceneRedirectName});
    for (const ShaderVariantWarmUpDef& entry : _shaderWarmUp)
        named.push_back(entry.sceneName);

    for (const std::string& level : named)
        if (!Lists(Project::Get().scenes, level) && !Lists(Project::Get().bundles, level))
            throw ContentError(fmt::format("there is no level \"{}\"", level));
}

void LoadGameScene::OnCreate()
{
    *_instance = this;
    Time::setScale(1);
    if (_loadingRoot)
        _loadingRoot->object().SetActive(false);

    const std::vector<std::string>& scenes = Project::Get().scenes;
    // Starts at 1, so the project's first scene does not count as a level of the build; a request
    // for it has to be met by a bundle or is redirected.
    for (size_t index = 1; index < scenes.size(); ++index)
        _scenesInBuild.push_back(ToLower(LastPathPart(scenes[index])));
}

void LoadGameScene::OnFirstFrame()
{
    // Without a main camera at this point `_rigView` stays empty, and later loads leave the
    // camera's settings as they are.
    if (const Camera* camera = CameraHelper::GetMainCamera())
        _rigView = View{camera->farClip, camera->clear, camera->background};
    // A level that is already open is taken over in place of loading the configured one. With
    // several open, the last in the list wins.
    for (const Scene& open : Scenes::Get().loaded()) {
        if (open.name() != COMMON_SCENE_NAME && open.name() != LoadCommonScene::kBootSceneName) {
            _loadedScene = _sceneName = open.name();
            _loadedSceneIdx = open.buildIndex();
        }
    }
    AddDebugEntries();

    // The jump goes along as the callback when a level must be loaded first. With a level already
    // open no load would call it, so it is started directly.
    if (_loadedScene.empty())
        LoadScene(_sceneName, [this] { StartRoutine(DefaultJump()); });
    else
        StartRoutine(DefaultJump());
}

void LoadGameScene::AddDebugEntries()
{
    // The click is handled before the texts are written, so the entry shows the new choice at
    // once.
    const auto chooseScene = [this](bool clicked, std::string& name, std::string& value) {
        if (clicked)
            ChooseNextScene();
        name = "Scene";
        value = _sceneName;
    };
    const auto loadScene = [this](bool clicked, std::string& name, std::string& value) {
        if (clicked) {
            if (DebugDisplay* display = DebugDisplay::instance())
                display->Hide();
            LoadScene(_sceneName, StageCheckpoint::SetupJumpToDefault);
        }
        name = "Load Scene";
        value.clear();
    };
    const auto capture = [](bool clicked, std::string& name, std::string& value) {
        // The template is loaded only on a click; calls that just ask for the texts get null here
        // and create nothing.
        if (const TemplatePtr camera = clicked ? Assets::LoadResource<Template>("CaptureCamera") : nullptr)
            Instantiate(camera);
        name = "Enter Capture Mode";
        value.clear();
    };
    DebugParameterPanel::CreateDebugParameter({this, chooseScene});
    DebugParameterPanel::CreateDebugParameter({this, loadScene});
    DebugParameterPanel::CreateDebugParameter({this, capture});
}

void LoadGameScene::ChooseNextScene()
{
    const std::vector<std::string>& scenes = Project::Get().scenes;
    const int count = int(scenes.size());
    // Tries the scenes after the current index, wraps round and ends with the current one: of 5
    // scenes, from index 3, the order is 4, 0, 1, 2, 3. If none may be shown, the choice stays as
    // it was. An empty list never enters the loop, so there is no division by zero.
    for (int step = 1; step <= count; ++step) {
        const int index = (_loadedSceneIdx + step) % count;
        const std::string_view name = LastPathPart(scenes[index]);
        if (name != COMMON_SCENE_NAME && !Lists(_hideScenesInDebugMenu, name)) {
            _loadedSceneIdx = index;
            _sceneName = name;
            return;
        }
    }
}

void LoadGameScene::LoadScene(std::string sceneName, FinishedCallback callback)
{
    // The old handle is passed on before the new one replaces it, so several requests form a chain
    // in which each load waits for its predecessor.
    _lastLoad = StartRoutine(Load(std::move(sceneName), std::move(callback), _lastLoad));
}

Routine LoadGameScene::Load(std::string sceneName, FinishedCallback callback, RoutineHandle previous)
{
    // This wait must come before the members below are written, since the load before it still
    // uses them.
    if (previous.isRunning())
        co_await previous;
    _bundleLoader = FindComponent<BundledSceneLoader>();
    _loadingSceneName = sceneName;
    _loadingCallback = std::move(callback);

    // Waits for one frame at least, and for longer while the player rig has no play area.
    do
        co_await EndOfFrame();
    while (!PlayerRig::playArea());
    co_await FadeTo(kBlack);
    while (SaveGame::IsMounted())
        co_await EndOfFrame();

    // Decided by the name that was asked for; a later redirect does not change it.
    const bool withLoadingScreen = !Lists(_scenesWithoutLoadingScreen, sceneName);
    if (withLoadingScreen)
        SetLoadingScreenVisible(true);
    if (PortalSwitcher* portal = FindComponent<PortalSwitcher>())
        portal->Reset();
    // Empty at the first load of a game that began without a level, and after a load that failed;
    // there is nothing to unload then.
    if (!_loadedScene.empty()) {
        const Routine unloading = UnloadLevel(_loadedScene);
        co_await unloading;
    }
    // Belongs between the two levels: the old one is gone, so what only it used can be released,
    // and the new one has not begun to load.
    ResetGameWideState();
    // A level draws its rooms as near as it likes, and may clear to a colour in place of the sky; the next one sees as
    // far as the rig does, and its sky.
    if (Camera* camera = CameraHelper::GetMainCamera(); camera && _rigView) {
        camera->farClip = _rigView->farClip;
        camera->clear = _rigView->clear;
        camera->background = _rigView->background;
    }

    co_await LoadLevel(withLoadingScreen);
    // A failure that gets this far is that of the redirect level, as `LoadLevel` answers any other
    // by loading that one. The name is emptied so that the next load does not try to unload a
    // level that never came. The callback is not run, since the state is set only further down.
    if (_async->failed()) {
        _loadedScene.clear();
        throw ContentError(_async->error);
    }
    co_await EndOfFrame(kFramesBeforeWarmUp);
    WarmUpShadersForScene(_loadingSceneName);
    // No wait falls between here and the change of `_state`, so `OnFrame` sees the flag, the name
    // and the state change together.
    _isLoading = true;
    _loadedScene = _loadingSceneName;
    _state = LoadState::NeedsActivate;

    // The next load's fade must not begin before this level's checkpoint has begun its own.
    co_await EndOfFrame(kFramesBeforeDefaultJump + 1);

    // The checkpoint that was asked for may be one that only the missing level had.
    if (_loadedScene != sceneName && !StageCheckpoint::currentCheckpoint())
        StageCheckpoint::AbandonJumpForDefault();
}

// Works in two stages: the request has to finish before the loader is asked for the operation,
// which is then polled until it is done. Without an operation the routine ends there.
Routine LoadGameScene::UnloadLevel(std::string sceneName)
{
    const RoutineHandle request = _bundleLoader->UnloadSceneAsync(sceneName);
    co_await request;
    _unloadAsync = _bundleLoader->GetUnloadAsyncOperation();
    while (_unloadAsync && !_unloadAsync->isDone)
        co_await EndOfFrame();
}

Routine LoadGameScene::LoadLevel(bool withLoadingScreen)
{
    // A name that neither the build nor the bundles know is redirected before anything is
    // requested. The build's list is in lower case, so the name must be lowered too.
    if (!std::ranges::count(_scenesInBuild, ToLower(_loadingSceneName)) && !_bundleLoader->Contains(_loadingSceneName))
        Redirect();

    RoutineHandle request = _bundleLoader->LoadSceneAsync(_loadingSceneName, LoadMode::Additive);
    // The level has been requested already, so its loading can go on while the view clears to show
    // the loading screen.
    if (withLoadingScreen)
        co_await FadeTo(kClear);
    co_await AwaitLevel(request);

    // One second attempt, with the redirect level. The comparison keeps that level from being
    // tried again when it is the one that failed.
    if (_async->failed() && _loadingSceneName != _missingSceneRedirectName) {
        const Routine closingBundle = UnloadLevel(_loadingSceneName);
        co_await closingBundle;
        Redirect();
        request = _bundleLoader->LoadSceneAsync(_loadingSceneName, LoadMode::Additive);
        co_await AwaitLevel(request);
    }

    if (withLoadingScreen) {
        // Back to black before the screen is hidden, so that the switch is not seen.
        co_await FadeTo(kBlack);
        SetLoadingScreenVisible(false);
    }
}

// Leaves the finished request's operation in `_async`, where `Load` looks for a failure and
// `AdvanceState` allows the activation.
Routine LoadGameScene::AwaitLevel(RoutineHandle request)
{
    co_await request;
    _async = _bundleLoader->GetLoadAsyncOperation();
    const Routine readiness = Readiness(_async);
    co_await readiness;
}

// Only changes the name; the caller has to request the level afterwards.
void LoadGameScene::Redirect()
{
    Log::Error("Attempting to load scene {} not present in the build, redirecting to '{}'.", _loadingSceneName,
               _missingSceneRedirectName);
    _loadingSceneName = _missingSceneRedirectName;
}

void LoadGameScene::OnFrame()
{
    // Goes first, as it points `_scene` at the new level, which the check below then reads.
    // `_isLoading` stays set over as many frames as the level needs to be loaded.
    AdvanceState();
    if (_isLoading && scene() && scene()->isLoaded()) {
        SetActiveScene();
        _isLoading = false;
    }

    if (std::exchange(_needsShowLoadScreen, false)) {
        // The first enabled camera track is switched off as the loading screen appears; any others
        // are left alone.
        const std::vector<CameraTrack*> tracks = FindComponents<CameraTrack>();
        if (const auto riding = std::ranges::find_if(tracks, &CameraTrack::isEnabled); riding != tracks.end())
            (*riding)->setEnabled(false);
        if (_loadingRoot)
            _loadingRoot->object().SetActive(true);
    }
    if (std::exchange(_needsHideLoadScreen, false) && _loadingRoot)
        _loadingRoot->object().SetActive(false);
}

// Takes one step a frame, from NeedsActivate through Recenter and Callback to Idle. Only the first
// step does any work.
void LoadGameScene::AdvanceState()
{
    switch (_state) {
    case LoadState::NeedsActivate:
        _scene = Scenes::Get().Named(_loadingSceneName);
        // The member is emptied before the call, so a callback runs once for its load.
        if (const FinishedCallback callback = std::exchange(_loadingCallback, nullptr))
            callback();
        Log::Info("Setting allow scene activation");
        // Must stay below the callback: otherwise the level could create its objects before a jump
        // to a checkpoint has been set up.
        _async->allowActivation = true;
        _state = LoadState::Recenter;
        break;
    case LoadState::Recenter: _state = LoadState::Callback; break;
    default: _state = LoadState::Idle;
    }
}

Scene* LoadGameScene::scene()
{
    // Looks the level up by name when no load has set the reference, as for a level that was open
    // when the game started.
    if (!_scene)
        _scene = Scenes::Get().Named(_loadedScene);
    return _scene.get();
}

void LoadGameScene::SetActiveScene()
{
    if (Scene* level = scene())
        Scenes::Get().SetActive(*level);
}

void LoadGameScene::SetLoadingScreenVisible(bool enable)
{
    // The two flags are always opposites, so the last call before a frame wins: show and then hide
    // within one frame only hides.
    _needsShowLoadScreen = enable;
    _needsHideLoadScreen = !enable;
}

void LoadGameScene::WarmUpShadersForScene(std::string_view sceneName) const
{
    const auto separate = [] { Log::Info("Compiled shader: -------------------------------------------"); };
    separate();
    Log::Info("Compiled shader: Warming up shaders for scene: {}", sceneName);
    separate();

    // Only the first entry for a level counts, so all its collections belong in that one.
    const auto entry = std::ranges::find_if(
        _shaderWarmUp, [&](const ShaderVariantWarmUpDef& def) { return EqualsIgnoringCase(def.sceneName, sceneName); });
    if (entry == _shaderWarmUp.end()) {
        Log::Info("Didn't find any variant collections to warm up for scene {}", sceneName);
    } else {
        for (const auto& collection : entry->variantCollection) {
            // Empty slots are skipped, and so are collections that an earlier level has warmed up.
            if (collection && !collection->isWarmedUp()) {
                Log::Info("Warming up Variant Collection {}", collection->name());
                collection->WarmUp();
            }
        }
    }

    Log::Info("Compiled shader: Warming up finished for scene: {}", sceneName);
    separate();
}

}
