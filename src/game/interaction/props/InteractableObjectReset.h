#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace qel {

class DRELK_InteractableObject;
class DRELK_SnapDropZone;
class Renderer;

/// Sees that a handled object is never lost: left lying, it dissolves and forms again at home.
class InteractableObjectReset final : public Component {
public:
    static void Describe(TypeBuilder<InteractableObjectReset>& type);

    /// Starts its return at once.
    void ResetObject();
    void StartResetTimer() { _timer = _resetTime; }
    void StopResetTimer() { _timer = 0; }

    void Check() const override;
    void OnCreate() override;
    void OnEnable() override { StartRecordingHome(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    struct SavedMaterial {
        Ref<Renderer> renderer;
        MaterialPtr material;
        ShaderPtr shader;
        bool alphaTest = false;
        bool alphaBlend = false;
        int renderQueue = 0;
    };

    /// The square of how far it may lie from home.
    static constexpr float _distanceEpsilon = 0.1f;

    void Snapped();
    void Grabbed();
    void Ungrabbed();

    void StartRecordingHome();
    Routine RecordHome();
    Routine Return();
    Routine Dissolve(float from, float to);
    void MoveHome();
    void UseDissolveMaterials();
    /// Stops the return, if it runs, and puts the materials back.
    void EndReturn();

    float _resetTime = 10;                                    ///< Seconds from being dropped, or left away from home.
    float _dissolveLength = 2;                                ///< How long it dakes for the object to dissolve/reform.
    bool _resetTorque = true;                                 ///< It also stops spinning.
    std::shared_ptr<Texture> _dissolveMask;                   ///< The texture mask used for the dissolve.
    std::string _dissolveMaskName = "Dissolve/DissolveMask";  ///< The resource to use without one.

    Ref<DRELK_InteractableObject> _object;
    Vec3 _originalPosition;
    Quat _originalRotation;
    Ref<DRELK_SnapDropZone> _originalSnapDropZone;
    std::vector<SavedMaterial> _savedMaterialList;
    ShaderPtr _dissolveShader;
    RoutineHandle _recording;
    RoutineHandle _return;
    float _timer = 0;  ///< Zero is off.
    bool _resetInProgress = false;
    bool _snapped = false;
    bool _grabbed = false;
    bool _ready = false;
};

}
