#pragma once

#include "engine/math/Curve.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class Material;
class RenderingSettingsBehaviour;
class SkyboxMaterialPropertyBehaviour;

/// Changes the main camera's far plane and sky, and blends the fog towards new settings.
struct RenderingSettingsAsset final : TimelineAssetBase<RenderingSettingsBehaviour> {
    enum class SkyboxType { Skybox, Colour };

    static void Describe(TypeBuilder<RenderingSettingsAsset>& type);

    bool _setFarClipPlane = false;
    float _farClipPlane = 0;  ///< Metres.

    bool _setFogSettings = false;
    bool _fogEnable = true;
    float _fogStart = 0;  ///< Metres.
    float _fogEnd = 0;    ///< Metres.
    Colour _fogColor;
    Curve _fogBlend;  ///< From the fog found at the start to these settings, over the clip's progress.

    bool _setSkyboxMaterial = false;
    SkyboxType _skyboxType = SkyboxType::Skybox;
    Colour _skyboxClearColour;
    std::shared_ptr<Material> _skyboxMaterial;  ///< Shown by the head-following sky under its own name.
};

class RenderingSettingsBehaviour final : public TimelineBehaviour<RenderingSettingsAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourUpdate(const PlayableFrame& frame) override;
    void OnBehaviourExit(const PlayableFrame&) override;

    Colour _initialFogColor;
    float _initialFogStart = 0;
    float _initialFogEnd = 0;
};

/// Names a property of the sky's shader.
struct SkyboxMaterialPropertyAsset final : TimelineAssetBase<SkyboxMaterialPropertyBehaviour> {
    static void Describe(TypeBuilder<SkyboxMaterialPropertyAsset>& type);

    std::string _propertyName;
    Curve _curve;  ///< Kept with the clip, and not applied.
};

class SkyboxMaterialPropertyBehaviour final : public TimelineBehaviour<SkyboxMaterialPropertyAsset> {
public:
    int nameId() const { return _nameId; }

private:
    void OnInitialize() override { _curve = asset()._curve; }
    void OnBehaviourEnter(const PlayableFrame&) override;

    Curve _curve;
    int _nameId = 0;
};

}
