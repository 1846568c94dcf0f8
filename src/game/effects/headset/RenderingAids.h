#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "engine/xr/RigState.h"

namespace qel {

/// Sets the runtime's fixed foveated rendering level at its first frame.
class FoveatedRendering final : public Component {
public:
    static void Describe(TypeBuilder<FoveatedRendering>& type) { type.Field("level", &FoveatedRendering::level); }

    FoveationLevel level = FoveationLevel::Off;

    void OnFirstFrame() override;
};

/// Settings for scaling the resolution with the GPU's load, tuned from the debug menu. The render scale stays fixed.
class DynamicResolution final : public Component {
public:
    static void Describe(TypeBuilder<DynamicResolution>& type);

    /// The least scale that a level allows. 0 leaves it to the settings.
    static float overrideMinimumScale() { return *_overrideMinimumScale; }
    static void setOverrideMinimumScale(float scale) { *_overrideMinimumScale = scale; }

    float gpuTimeThreshold = 16.5f;  ///< Milliseconds.
    float _minimumScale = 0.5f;
    float _scale = 1;
    float scaleIncrementsDown = 0.1f;
    float scaleIncremetsUp = 0.05f;
    float timeBeforeScalingUp = 1;  ///< Seconds.
    float scaleUpTimeIncrements = 0.1f;
    float _requiredHeadsetAngularVelocityToScale = 2000;
    float overrideScale = 1;

    void OnFirstFrame() override;

private:
    static inline PerRun<float> _overrideMinimumScale{0.f};
};

/// Holds the least resolution scale for as long as it exists.
class DynamicResolutionLimit final : public Component {
public:
    static void Describe(TypeBuilder<DynamicResolutionLimit>& type)
    {
        type.Field("_minimumResolutionScale", &DynamicResolutionLimit::_minimumResolutionScale);
    }

    float _minimumResolutionScale = 0;

    void OnCreate() override { DynamicResolution::setOverrideMinimumScale(_minimumResolutionScale); }
    void OnDestroy() override { DynamicResolution::setOverrideMinimumScale(0); }
};

/// Keeps the main camera's depth texture on or off, once there is a player.
class CameraDepthBufferEnable final : public Component {
public:
    static void Describe(TypeBuilder<CameraDepthBufferEnable>& type)
    {
        type.Field("_enableDepthTexture", &CameraDepthBufferEnable::_enableDepthTexture);
    }

    bool _enableDepthTexture = true;

    void OnFrame() override;
};

/// Gives the camera on its object an order for drawing solid things.
class SetCameraOpaqueSortMode final : public Component {
public:
    static void Describe(TypeBuilder<SetCameraOpaqueSortMode>& type)
    {
        type.Field("opaqueSortMode", &SetCameraOpaqueSortMode::opaqueSortMode);
    }

    OpaqueSortMode opaqueSortMode = OpaqueSortMode::Default;

    void OnFirstFrame() override;

private:
    Ref<Camera> camera;
};

}
