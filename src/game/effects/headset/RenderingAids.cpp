/*
 * Applies rendering choices to the headset runtime and to cameras. The foveation level and the
 * sort order are set once, at the first frame, while the depth texture is compared in every frame.
 * Dynamic resolution only adds a debug entry that shows and changes its GPU time threshold.
 */
#include "game/effects/headset/RenderingAids.h"

#include "engine/xr/Rig.h"
#include "game/debug/DebugParameterPanel.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void FoveatedRendering::OnFirstFrame()
{
    Rig::Get().setFoveation(level);
}

void DynamicResolution::Describe(TypeBuilder<DynamicResolution>& type)
{
    using T = DynamicResolution;
    type.Field("gpuTimeThreshold", &T::gpuTimeThreshold)
        .Field("_minimumScale", &T::_minimumScale)
        .Field("_scale", &T::_scale)
        .Field("scaleIncrementsDown", &T::scaleIncrementsDown)
        .Field("scaleIncremetsUp", &T::scaleIncremetsUp)
        .Field("timeBeforeScalingUp", &T::timeBeforeScalingUp)
        .Field("scaleUpTimeIncrements", &T::scaleUpTimeIncrements)
        .Field("_requiredHeadsetAngularVelocityToScale", &T::_requiredHeadsetAngularVelocityToScale)
        .Field("overrideScale", &T::overrideScale);
}

void DynamicResolution::OnFirstFrame()
{
    // The row reads the member and not a copy, so each call gives the threshold as last set:
    // "16.50" at the default.
    const auto row = [this](bool, std::string& name, std::string& value) {
        name = "DynRes GPU threshold";
        value = fmt::format("{:.2f}", gpuTimeThreshold);
    };
    DebugParameterPanel::CreateDebugParameter(
        {this, row}, [this](float milliseconds) { gpuTimeThreshold = milliseconds; }, 10, 16.5f, gpuTimeThreshold);
}

void CameraDepthBufferEnable::OnFrame()
{
    if (!PlayerRig::playArea())
        return;
    // The main camera is looked up anew each time, so one that takes over later gets the same
    // setting.
    if (Camera* main = Camera::Main(); main && main->depthTexture != _enableDepthTexture)
        main->depthTexture = _enableDepthTexture;
}

void SetCameraOpaqueSortMode::OnFirstFrame()
{
    camera = GetComponent<Camera>();
    if (camera)
        camera->opaqueSortMode = opaqueSortMode;
}

}
