/*
 * Gets from the boot scene to the common scene in one of two ways. If the common scene is not
 * loaded yet, it warms up the shaders and loads that scene in place of all others. If it is
 * already there, the toolkit's objects are moved into it and only the boot scene is unloaded.
 */
#include "game/core/loading/LoadCommonScene.h"

#include "engine/render/Camera.h"
#include "engine/render/ShaderCollection.h"
#include "game/core/loading/BundledSceneLoader.h"
#include "game/core/loading/LoadGameScene.h"

namespace qel {
namespace {

void MoveToolkitRoots(const Scene& from, const Scene& to)
{
    // Gathered first, because adopting a root takes it out of the list being walked.
    std::vector<Ref<Object>> roots;
    for (Object& root : from.rootObjects())
        if (root.name().starts_with("[DRELK]"))
            roots.emplace_back(root);
    for (const Ref<Object>& root : roots)
        to.Adopt(*root);
}

}

void LoadCommonScene::Describe(TypeBuilder<LoadCommonScene>& type)
{
    type.Field("camera", &LoadCommonScene::camera).Field("warmups", &LoadCommonScene::warmups);
}

Routine LoadCommonScene::Boot()
{
    co_await NextFrame();
    Scene* common = Scenes::Get().Named(LoadGameScene::COMMON_SCENE_NAME);
    // Only the chosen routine is created.
    const Routine rest = common && common->isLoaded() ? UnloadBoot(common) : LoadFromBoot();
    co_await rest;
}

Routine LoadCommonScene::LoadFromBoot()
{
    Log::Info("Loading from boot");
    for (const auto& collection : warmups)
        if (collection)
            collection->WarmUp();

    const Ref<BundledSceneLoader> loader = FindComponent<BundledSceneLoader>();
    const RoutineHandle request = loader->LoadSceneAsync(LoadGameScene::COMMON_SCENE_NAME, LoadMode::Single);
    co_await request;

    const SceneOperationPtr load = loader->GetLoadAsyncOperation();
    const Routine readiness = Readiness(load);
    co_await readiness;
    // Checked before activation, since Readiness also returns for a load that has failed.
    if (load->failed())
        throw ContentError(load->error);
    load->allowActivation = true;
}

Routine LoadCommonScene::UnloadBoot(Ref<Scene> common)
{
    Log::Info("Loading from editor");
    Scenes& scenes = Scenes::Get();
    // This routine runs on an object that must outlast the unloading of the boot scene. That is
    // also why the object is destroyed by hand at the end.
    scenes.KeepAcrossLoads(object());
    const Ref<Scene> boot = scenes.Named(kBootSceneName);
    if (camera)
        std::exchange(camera, nullptr)->Destroy();

    Log::Info("Unloading boot");
    // Has to come before the unload, which would destroy the roots along with their scene.
    MoveToolkitRoots(*boot, *common);
    const Routine unloading = Completion(scenes.Unload(*boot));
    co_await unloading;

    // Makes the first loaded scene other than the common one active. If the common scene is alone,
    // the active scene is left as it is.
    for (Scene& scene : scenes.loaded()) {
        if (common != &scene) {
            scenes.SetActive(scene);
            break;
        }
    }
    object().Destroy();
}

}
