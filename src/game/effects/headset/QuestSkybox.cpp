/*
 * Shows a named material on a sky mesh, sized from the far clip distance and moved to the head
 * late in each frame while it is visible. SetSkybox fills a store of materials by name, and
 * UnloadSkyboxes empties it.
 */
#include "game/effects/headset/QuestSkybox.h"

#include "engine/data/Assets.h"
#include "engine/render/Renderer.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void QuestSkybox::OnCreate()
{
    *_instance = this;
    renderer = GetComponent<Renderer>();
}

void QuestSkybox::SetSkybox(std::string_view name, float farClipPlane)
{
    if (!renderer)
        return LogMissingComponent(*this, type().name, "Renderer");
    if (name.empty()) {
        renderer->setEnabled(false);
        return;
    }
    renderer->setEnabled(true);

    auto cached = skyboxes.find(name);
    // A null result is stored too, so that name is not loaded again until UnloadSkyboxes, and the
    // renderer keeps its former material.
    if (cached == skyboxes.end())
        cached = skyboxes.emplace(std::string(name), Assets::LoadResource<Material>(name)).first;
    if (cached->second)
        renderer->setSharedMaterial(cached->second);

    // A far clip of 1000 gives a scale of 476.4012 - 0.1 = 476.3012.
    transform().setLocalScale(Vec3(farClipPlane * kScalePerFarClip - 0.1f));
}

void QuestSkybox::UnloadSkyboxes()
{
    if (renderer)
        renderer->setSharedMaterials({});
    for (const auto& [name, material] : skyboxes)
        Log::Info("Unloading skybox material {0}", name);
    skyboxes.clear();
}

void QuestSkybox::OnLateFrame()
{
    if (renderer && renderer->isEnabled())
        if (const Transform* head = PlayerRig::headset())
            transform().setLocalPosition(head->position());
}

}
