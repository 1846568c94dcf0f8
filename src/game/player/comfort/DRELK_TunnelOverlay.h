#pragma once

#include "game/player/Settings.h"
#include "toolkit/comfort/TunnelOverlay.h"

namespace qel {

/// The comfort vignette, as strong as the player has chosen.
class DRELK_TunnelOverlay final : public TunnelOverlay {
public:
    /// The next physics step counts no motion. Call it in every frame to keep the view clear.
    void Suppress() { _suppressed = 2; }
    void UpdateSavedValues();

    void OnPhysicsStep() override;

private:
    static constexpr std::array s_blinkSpeeds = {0.f, 0.6f, 1.f, 1.4f};

    float MeasureMotion(Vec3 forward, Vec3 position) const override
    {
        return _suppressed > 0 ? 0 : TunnelOverlay::MeasureMotion(forward, position);
    }
    float strength() const override { return s_blinkSpeeds[_blinkersSetting]; }

    SettingsWatch _settings;
    int _blinkersSetting = -1;
    int _suppressed = 0;
};

/// Keeps the vignette away for as long as it is enabled.
class DisableTunnelOverlay final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<DRELK_TunnelOverlay> _tunnel;
};

}
