/*
 * Feeds the player's chosen strength to the vignette, and lets other components hold it off for a
 * step at a time.
 */
#include "game/player/comfort/DRELK_TunnelOverlay.h"

#include "engine/scene/Scenes.h"

namespace qel {
namespace {

constexpr int kDefaultLevel = 2;

}

void DRELK_TunnelOverlay::UpdateSavedValues()
{
    if (_settings.HasChanged()) {
        const int level = ReadSetting("BlinkersSetting", kDefaultLevel, s_blinkSpeeds.size());
        _blinkersSetting = level >= 0 ? level : kDefaultLevel;
    }
}

void DRELK_TunnelOverlay::OnPhysicsStep()
{
    // Counted down before the base step: after Suppress this step sees 1 and ignores motion, the
    // next sees 0.
    if (_suppressed >= 1)
        --_suppressed;
    UpdateSavedValues();
    TunnelOverlay::OnPhysicsStep();
}

void DisableTunnelOverlay::OnFirstFrame()
{
    _tunnel = FindComponent<DRELK_TunnelOverlay>();
}

void DisableTunnelOverlay::OnFrame()
{
    if (_tunnel)
        _tunnel->Suppress();
}

}
