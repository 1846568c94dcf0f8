/*
 * Two trigger volumes change what the camera draws while the player is inside, and both ignore
 * colliders that IsPlayerObject turns down. One swaps the main camera's far clip plane on entry
 * and swaps it back on exit. The other lifts occlusion from a list of renderers, and from the
 * sky's if asked, then allows it again on exit.
 */
#include "game/effects/visibility/DrawDistanceVolume.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/components/CameraHelper.h"
#include "game/effects/headset/QuestSkybox.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {

bool IsPlayerObject(const Collider& collider)
{
    return collider.object().GetComponent<PlayerObject>() != nullptr;
}

void DrawDistanceVolume::Describe(TypeBuilder<DrawDistanceVolume>& type)
{
    using T = DrawDistanceVolume;
    type.Field("farClipPlaneInVolume", &T::farClipPlaneInVolume)
        .Field("farClipPlaneOutVolume", &T::farClipPlaneOutVolume);
}

void DrawDistanceVolume::OnTriggerEnter(Collider& other)
{
    if (!IsPlayerObject(other))
        return;
    cam = CameraHelper::GetMainCamera();
    if (!cam)
        return;
    // Taken on the first entry only, so that a later entry cannot store the shortened distance as
    // the outside one. With a camera at 1000 and 300 inside, this keeps 1000, and the exit writes
    // 1000 back.
    if (std::exchange(firstTime, false))
        farClipPlaneOutVolume = cam->farClip;
    cam->farClip = farClipPlaneInVolume;
    insideTrigger = true;
}

void DrawDistanceVolume::OnTriggerExit(Collider& other)
{
    if (!IsPlayerObject(other))
        return;
    // The camera kept from the entry comes first, so that the one that was shortened gets its
    // distance back.
    if (!cam)
        cam = CameraHelper::GetMainCamera();
    if (cam)
        cam->farClip = farClipPlaneOutVolume;
    insideTrigger = false;
}

void DynamicOcclusionTrigger::Describe(TypeBuilder<DynamicOcclusionTrigger>& type)
{
    using T = DynamicOcclusionTrigger;
    type.Field("renderers", &T::renderers).Field("includeSkybox", &T::includeSkybox);
}

void DynamicOcclusionTrigger::OnFirstFrame()
{
    // With no sky at this point skyboxRenderer stays empty, and the skybox steps are skipped.
    if (const QuestSkybox* sky = QuestSkybox::Instance())
        skyboxRenderer = sky->GetComponent<Renderer>();
}

void DynamicOcclusionTrigger::OnTriggerEnter(Collider& other)
{
    if (!IsPlayerObject(other))
        return;
    insideTrigger = true;
    AllowOcclusion(false);
}

void DynamicOcclusionTrigger::OnTriggerExit(Collider& other)
{
    if (!IsPlayerObject(other))
        return;
    insideTrigger = false;
    AllowOcclusion(true);
}

void DynamicOcclusionTrigger::OnDestroy()
{
    if (insideTrigger && skyboxRenderer)
        skyboxRenderer->allowsOcclusion = true;
}

void DynamicOcclusionTrigger::AllowOcclusion(bool allow) const
{
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            renderer->allowsOcclusion = allow;
    if (includeSkybox && skyboxRenderer)
        skyboxRenderer->allowsOcclusion = allow;
}

}
