/*
 * Applies camera, sky and fog settings from a clip, each group only if its flag is set. The far
 * plane and sky change at once on entry, while the fog is blended in each update from the values
 * recorded at entry and set to its targets on exit. Nothing is put back afterwards, so the
 * settings outlast the clip. A second clip type turns the name of a sky shader property into its
 * hash.
 */
#include "game/scripting/presentation/RenderingSettingsAsset.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/lighting/Environment.h"
#include "game/core/components/CameraHelper.h"
#include "game/effects/headset/QuestSkybox.h"
#include "game/scripting/presentation/Progress.h"

namespace qel {

void RenderingSettingsAsset::Describe(TypeBuilder<RenderingSettingsAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_setFarClipPlane", &RenderingSettingsAsset::_setFarClipPlane)
        .Field("_farClipPlane", &RenderingSettingsAsset::_farClipPlane)
        .Field("_setFogSettings", &RenderingSettingsAsset::_setFogSettings)
        .Field("_fogEnable", &RenderingSettingsAsset::_fogEnable)
        .Field("_fogStart", &RenderingSettingsAsset::_fogStart)
        .Field("_fogEnd", &RenderingSettingsAsset::_fogEnd)
        .Field("_fogColor", &RenderingSettingsAsset::_fogColor)
        .Field("_fogBlend", &RenderingSettingsAsset::_fogBlend)
        .Field("_setSkyboxMaterial", &RenderingSettingsAsset::_setSkyboxMaterial)
        .Field("_skyboxType", &RenderingSettingsAsset::_skyboxType)
        .Field("_skyboxClearColour", &RenderingSettingsAsset::_skyboxClearColour)
        .Field("_skyboxMaterial", &RenderingSettingsAsset::_skyboxMaterial);
}

void RenderingSettingsBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    const RenderingSettingsAsset& settings = asset();
    Camera* camera = CameraHelper::GetMainCamera();
    // Must come before the sky is set, because the skybox branch passes camera->farClip on and
    // should pass the new distance.
    if (camera && settings._setFarClipPlane)
        camera->farClip = settings._farClipPlane;

    if (settings._setSkyboxMaterial) {
        QuestSkybox* sky = QuestSkybox::Instance();
        if (settings._skyboxType == RenderingSettingsAsset::SkyboxType::Colour) {
            if (sky)
                sky->SetSkybox({}, 300);
            // The sky object and the camera are tested separately, so the background colour is
            // still set when there is no QuestSkybox.
            if (camera) {
                camera->clear = Camera::Clear::Colour;
                camera->background = settings._skyboxClearColour;
            }
        } else if (sky && camera) {
            sky->SetSkybox(settings._skyboxMaterial ? settings._skyboxMaterial->name() : std::string(),
                           camera->farClip);
        }
        // Comes after the sky changes, so that the environment lighting is updated with the new
        // sky in place.
        Graphics::Get().UpdateEnvironmentLighting();
    }

    // The starting fog is kept for the whole clip. Blending from the current fog instead would
    // compound from update to update and depend on the frame rate.
    if (settings._setFogSettings) {
        const Environment::Fog& fog = Environment::Current().fog;
        _initialFogColor = fog.colour;
        _initialFogStart = fog.start;
        _initialFogEnd = fog.end;
    }
}

void RenderingSettingsBehaviour::OnBehaviourUpdate(const PlayableFrame& frame)
{
    const RenderingSettingsAsset& settings = asset();
    if (!settings._setFogSettings)
        return;
    // The clamp keeps a curve that overshoots from pushing the fog past either end. With a start
    // of 10, a target of 50 and a blend of 0.25, the fog starts at 10 + 40 * 0.25 = 20.
    const float blend = std::clamp(settings._fogBlend.Evaluate(Progress(frame)), 0.f, 1.f);
    Environment::Fog& fog = Environment::Current().fog;
    fog.enabled = settings._fogEnable;
    fog.colour = Lerp(_initialFogColor, settings._fogColor, blend);
    fog.start = std::lerp(_initialFogStart, settings._fogStart, blend);
    fog.end = std::lerp(_initialFogEnd, settings._fogEnd, blend);
}

void RenderingSettingsBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    const RenderingSettingsAsset& settings = asset();
    if (!settings._setFogSettings)
        return;
    Environment::Fog& fog = Environment::Current().fog;
    // Written directly, as the last update may stop short of the end and the curve need not finish
    // at 1. The enabled flag stays as the updates set it.
    fog.colour = settings._fogColor;
    fog.start = settings._fogStart;
    fog.end = settings._fogEnd;
}

void SkyboxMaterialPropertyAsset::Describe(TypeBuilder<SkyboxMaterialPropertyAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_propertyName", &SkyboxMaterialPropertyAsset::_propertyName)
        .Field("_curve", &SkyboxMaterialPropertyAsset::_curve);
}

void SkyboxMaterialPropertyBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // Computed on entry, so nameId() returns 0 until the clip has been entered.
    _nameId = PropertyId(asset()._propertyName).hash;
}

}
