#pragma once

#include "engine/render/PropertyBlock.h"
#include "game/player/Settings.h"
#include "toolkit/comfort/TunnelOverlay.h"

namespace qel {

class Camera;
class Material;
class Renderer;

/// The comfort vignette as a mesh in front of the eyes rather than over the whole view, as strong as the player has
/// chosen. It is on only while a set-up is loaded.
class QuestTunnelOverlay final : public TunnelOverlay {
public:
    static void Describe(TypeBuilder<QuestTunnelOverlay>& type);

    /// The next physics step counts no motion. Call it in every frame to keep the view clear.
    void Suppress() { _suppressed = 2; }

    Ref<Renderer> tunnelOverlayRenderer;
    float _ModelWorldSize = 0.3f;  ///< Metres across the vignette's mesh.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

protected:
    float MeasureMotion(Vec3 forward, Vec3 position) const override
    {
        return _suppressed > 0 ? 0 : TunnelOverlay::MeasureMotion(forward, position);
    }
    float strength() const override;
    void Show() override;

private:
    /// By "BlinkersSetting": off, and three strengths.
    static constexpr std::array s_strengthFactor = {0.f, 0.75f, 0.87f, 1.f};

    std::shared_ptr<Material> matCameraEffect;
    Ref<Transform> headset;
    Ref<Camera> headsetCamera;
    Ref<Transform> playarea;
    Colour originalColor;
    float originalAngularVelocity = 0;
    float originalFeatherSize = 0;

    SettingsWatch _settings;
    int _blinkersSetting = -1;
    int _suppressed = 0;
};

}
