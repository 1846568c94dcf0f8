/*
 * Draws the comfort vignette by writing the strength, colour and feathering of its base class into
 * a mesh's material. OnEnable saves the material's own values and OnDisable puts them back, so the
 * two must stay in step. Each physics step first counts down the suppression and rereads the
 * player's setting, then hands over to the base class.
 */
#include "game/effects/headset/QuestTunnelOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr PropertyId kColor = "_Color";
constexpr PropertyId kAngularVelocity = "_AngularVelocity";
constexpr PropertyId kFeatherSize = "_FeatherSize";
constexpr PropertyId kModelWorldSize = "_ModelWorldSize";

constexpr int kDefaultLevel = 2;
constexpr float kShownAbove = 0.01f;

}

void QuestTunnelOverlay::Describe(TypeBuilder<QuestTunnelOverlay>& type)
{
    using T = QuestTunnelOverlay;
    type.Base<TunnelOverlay>()
        .Field("tunnelOverlayRenderer", &T::tunnelOverlayRenderer)
        .Field("_ModelWorldSize", &T::_ModelWorldSize);
}

void QuestTunnelOverlay::OnCreate()
{
    if (tunnelOverlayRenderer)
        matCameraEffect = tunnelOverlayRenderer->material();
    PlayerRig::SwitchWithSetup(*this);
}

void QuestTunnelOverlay::OnEnable()
{
    TunnelOverlay::OnEnable();
    headset = PlayerRig::headset();
    headsetCamera = headset ? headset->object().GetComponent<Camera>() : nullptr;
    playarea = PlayerRig::playArea();
    // Show overwrites these three values, so they are read before it can run for this spell of
    // being enabled.
    if (matCameraEffect) {
        originalColor = matCameraEffect->GetColour(kColor);
        originalAngularVelocity = matCameraEffect->GetFloat(kAngularVelocity);
        originalFeatherSize = matCameraEffect->GetFloat(kFeatherSize);
    }
}

void QuestTunnelOverlay::OnDisable()
{
    TunnelOverlay::OnDisable();
    headset = nullptr;
    headsetCamera = nullptr;
    playarea = nullptr;
    // The restore follows the base class's OnDisable, so nothing that it may still write through
    // Show outlasts it.
    if (matCameraEffect) {
        matCameraEffect->SetColour(kColor, originalColor);
        matCameraEffect->SetFloat(kAngularVelocity, originalAngularVelocity);
        matCameraEffect->SetFloat(kFeatherSize, originalFeatherSize);
    }
    if (tunnelOverlayRenderer)
        tunnelOverlayRenderer->setEnabled(false);
}

void QuestTunnelOverlay::OnPhysicsStep()
{
    // The count drops before the base class's step. After Suppress sets 2, this step runs with 1
    // and MeasureMotion gives 0; the next runs with 0 and motion counts again.
    if (_suppressed > 0)
        --_suppressed;
    if (_settings.HasChanged()) {
        // The settings screen writes 0 to 3 only. Anything else in a save counts as the default.
        const int level = ReadSetting("BlinkersSetting", kDefaultLevel, s_strengthFactor.size());
        _blinkersSetting = level >= 0 ? level : kDefaultLevel;
    }
    TunnelOverlay::OnPhysicsStep();
}

float QuestTunnelOverlay::strength() const
{
    // The setting is -1 until the first read, which gives the default level's 0.87 rather than an
    // index below the array.
    return _blinkersSetting >= 0 ? s_strengthFactor[size_t(_blinkersSetting)] : s_strengthFactor[kDefaultLevel];
}

void QuestTunnelOverlay::Show()
{
    if (!matCameraEffect || !tunnelOverlayRenderer)
        return;
    matCameraEffect->SetColour(kColor, effectColor);
    matCameraEffect->SetFloat(kAngularVelocity, effectSize());
    matCameraEffect->SetFloat(kFeatherSize, featherSize);
    matCameraEffect->SetFloat(kModelWorldSize, _ModelWorldSize);
    // An effect of exactly 0.01 is already hidden, which spares drawing a mesh that would barely
    // show.
    tunnelOverlayRenderer->setEnabled(effectSize() > kShownAbove);
}

}
