/*
 * Turns the state of a health bar into what the player sees and hears. Hits arrive through
 * OnDamaged, which stores a direction and a strength, and OnFrame fades that strength while it
 * drives the overlay, the colour grading or a post volume, and the mixer from the health lost.
 * Death starts a timer in PerformPlayerDeath, and OnFrame restarts the checkpoint when it runs
 * out. A separate post effect, UIHealthDisplay, draws a vignette from its own settings and shares
 * no state with the indicator.
 */
#include "game/enemies/health/HealthIndicator.h"

#include "engine/render/Texture.h"
#include "engine/render/post/PostVolume.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioMixer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameState.h"
#include "game/effects/grading/ColourGrading.h"
#include "game/enemies/health/HealthBar.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void HealthIndicator::AudioEffect::Describe(TypeBuilder<AudioEffect>& type)
{
    type.Field("_parameterName", &AudioEffect::_parameterName)
        .Field("_minimumValue", &AudioEffect::_minimumValue)
        .Field("_maximumValue", &AudioEffect::_maximumValue);
}

void HealthIndicator::Describe(TypeBuilder<HealthIndicator>& type)
{
    using T = HealthIndicator;
    type.Field("_healthBar", &T::_healthBar)
        .Field("_playerPosition", &T::_playerPosition)
        .Field("_healthOverlay", &T::_healthOverlay)
        .Field("_hitIndicatorTime", &T::_hitIndicatorTime)
        .Field("_healthLossPostProcessProfile", &T::_healthLossPostProcessProfile)
        .Field("_lutFullHealth", &T::_lutFullHealth)
        .Field("_lutZeroHealth", &T::_lutZeroHealth)
        .Field("_audioEffect", &T::_audioEffect)
        .Field("_audioMixer", &T::_audioMixer)
        .Field("_handlePlayerDeath", &T::_handlePlayerDeath)
        .Field("_playerDeathEnableObject", &T::_playerDeathEnableObject)
        .Field("_playerDeathDisableObject", &T::_playerDeathDisableObject)
        .Field("_playerDeathStopTimeline", &T::_playerDeathStopTimeline)
        .Field("_playerDeathRespawnTime", &T::_playerDeathRespawnTime)
        .Operation("PerformPlayerDeath", &T::PerformPlayerDeath);
}

void HealthIndicator::OnFirstFrame()
{
    _grading = FindComponent<ColourGrading>();
    // A bar on this same object ignores the call, since it tells its neighbours anyway. OnDestroy
    // takes the registration back.
    if (_healthBar)
        _healthBar->AddDamageable(*this);
    // A copy, so that the shared material stays as it was authored.
    if (_healthOverlay && _healthOverlay->material) {
        _overlayMaterial = _healthOverlay->material->Clone();
        _healthOverlay->material = _overlayMaterial;
    }
}

void HealthIndicator::OnDamaged(float, Transform* source)
{
    if (!_playerPosition) {
        Log::Error(*this, "Player position not set in HealthIndicator!");
        return;
    }
    // Without a source there is no direction to point to, so the hit causes no flash.
    if (!source)
        return;
    // In the player's own space x and y span the view, and the depth is dropped. A source at local
    // (3, 0, 4) normalises to (0.6, 0, 0.8), which leaves (0.6, 0) across, and dividing by its
    // length of 0.6 gives (1, 0).
    const Vec3 local = Normalised(_playerPosition->InverseTransformPoint(source->position()));
    const Vec2 across(local.x, local.y);
    const float length = glm::length(across);
    // A source straight ahead or behind has almost no length across, and dividing by that would
    // blow up, so the direction becomes zero. Despite its name the field holds a unit vector, not
    // an angle.
    _hitIndicatorAngle = length > 1e-6f ? across / length : Vec2(0);
    _hitIndicatorStrength = 1;
}

void HealthIndicator::OnDestroyed(Transform*)
{
    if (_handlePlayerDeath)
        PerformPlayerDeath();
}

// Also offered as an operation, so it can run while the bar still has health. Each call starts the
// respawn delay again.
void HealthIndicator::PerformPlayerDeath()
{
    _dead = true;
    _deathSpawnTimer = _playerDeathRespawnTime;
    if (_playerDeathEnableObject)
        _playerDeathEnableObject->SetActive(true);
    if (_playerDeathDisableObject)
        _playerDeathDisableObject->SetActive(false);
    for (const Ref<PlayableDirector>& director : _playerDeathStopTimeline)
        if (director)
            director->Stop();
}

void HealthIndicator::SetUpPostProcessing()
{
    if (!_grading) {
        Object& holder = Object::Create("Health loss volume");
        holder.setLayer(LayerNamed("PostProcessingVolume"));
        holder.setTag("IgnoreHeadsetFade");
        auto& volume = holder.AddComponent<PostVolume>();
        volume.profile = _healthLossPostProcessProfile;
        volume.priority = 0;
        // Starts without effect. OnFrame raises the weight as health is lost.
        volume.weight = 0;
        _volume = volume;
        _postSetupDone = true;
        if (!_playerPosition)
            _playerPosition = PlayerRig::headset();
    } else if (_lutFullHealth && _lutZeroHealth) {
        // Left undone, so that it is asked again in every frame, and a grading that another changed comes back.
        _grading->setMode(ColourGrading::Mode::Manual);
        _grading->SetManualGradingTextures(_lutFullHealth, _lutZeroHealth);
    }
}

void HealthIndicator::OnFrame()
{
    // Asked in each frame until the play area and the profile are both there, as neither has to
    // exist on the first one.
    if (!_postSetupDone && PlayerRig::playArea() && _healthLossPostProcessProfile)
        SetUpPostProcessing();

    if (_overlayMaterial) {
        _overlayMaterial->SetVector("_Angle", {_hitIndicatorAngle.x, _hitIndicatorAngle.y, 0, 0});
        // A fresh hit gives an iris of 0, and it opens to 1 as the flash fades.
        _overlayMaterial->SetFloat("_IrisAmount", 1 - _hitIndicatorStrength);
    }
    // Fades only after the material has been given its values, so a new hit is shown once at full
    // strength. At the default rate of 0.5 the flash lasts 2 seconds.
    _hitIndicatorStrength = Clamp01(_hitIndicatorStrength - _hitIndicatorTime * Time::delta());
    // The clamp brings the strength to exactly 0, so the comparison holds and the overlay is
    // switched off between hits.
    if (_healthOverlay)
        _healthOverlay->object().SetActive(_hitIndicatorStrength != 0);

    // With 60 of 80 points left this is 1 - 0.75 = 0.25. No bar, or a full value of 0, counts as
    // nothing lost, which also avoids dividing by zero.
    const float lost =
        _healthBar && _healthBar->fullHitPoints() != 0 ? 1 - _healthBar->hitPoints() / _healthBar->fullHitPoints() : 0;
    const float lostClamped = Clamp01(lost);
    // With a grading the flash is added to the lost health, so the sum can pass 1: 0.25 lost and a
    // flash of 0.9 give 1.15. The volume follows the lost health alone.
    if (_grading && _lutFullHealth && _lutZeroHealth)
        _grading->SetManualGradingBlendFactor(lostClamped + _hitIndicatorStrength);
    else if (_healthLossPostProcessProfile && _volume)
        _volume->weight = lostClamped;

    // The minimum may be the larger of the two: from 20 down to 0, a loss of 0.25 sets 15.
    if (_audioMixer)
        for (const AudioEffect& effect : _audioEffect)
            _audioMixer->SetFloat(effect._parameterName, Lerp(effect._minimumValue, effect._maximumValue, lost));

    if (_dead) {
        _deathSpawnTimer -= Time::delta();
        // The timer keeps falling below zero, so _processedDeath is what limits the restart to one
        // request. It is set even when there is no game state to ask.
        if (_deathSpawnTimer <= 0 && !_processedDeath) {
            _processedDeath = true;
            if (GameState* state = GameState::instance())
                state->RestartCurrentCheckpoint();
        }
    }
}

// Runs on disabling and again on destruction. It writes fixed values and not saved ones, so a
// second run changes nothing.
void HealthIndicator::Release()
{
    // Undoes the manual mode from SetUpPostProcessing. That branch leaves _postSetupDone false, so
    // an indicator that is enabled again takes the grading back through OnFrame.
    if (_grading)
        _grading->setMode(ColourGrading::Mode::Blend);
    // The mixer outlives the level, and a parameter once set is no snapshot's any more: the title after a quit, or the
    // next level, would sound as muffled as the player was hurt.
    if (_audioMixer)
        for (const AudioEffect& effect : _audioEffect)
            _audioMixer->SetFloat(effect._parameterName, effect._minimumValue);
}

void HealthIndicator::OnDisable()
{
    Release();
}

void HealthIndicator::OnDestroy()
{
    Release();
    if (_healthBar)
        _healthBar->RemoveDamageable(*this);
    // The volume sits on an object of its own, made in SetUpPostProcessing, which would otherwise
    // outlive this one.
    if (_volume)
        _volume->object().Destroy();
}

void UIHealthDisplay::Describe(TypeBuilder<UIHealthDisplay>& type)
{
    using T = UIHealthDisplay;
    type.Base<PostEffect>()
        .Field("overlay", &T::overlay)
        .Field("IrisAmount", &T::IrisAmount)
        .Field("Tightness", &T::Tightness)
        .Field("Angle", &T::Angle)
        .Field("AngleStrength", &T::AngleStrength)
        .Field("EffectColor", &T::EffectColor);
}

void UIHealthDisplay::Render(PostContext& context) const
{
    // The renderer holds only a reference to these settings, so it is made for this one call and
    // must not be kept longer than they live.
    UIHealthDisplayRenderer(*this).Render(context);
}

void UIHealthDisplayRenderer::Render(PostContext& context) const
{
    Material& sheet = context.Sheet("Hidden/Custom/HealthDisplayPost");
    // The settings are read anew at each draw, so a change to a field shows in the next one. They
    // must be on the sheet before DrawFullScreen uses it.
    sheet.SetTexture("_VignetteTex", _settings.overlay);
    sheet.SetFloat("_IrisAmount", _settings.IrisAmount);
    sheet.SetFloat("_Tightness", _settings.Tightness);
    sheet.SetVector("_Angle", _settings.Angle);
    sheet.SetFloat("_AngleStrength", _settings.AngleStrength);
    sheet.SetColour("_EffectColor", _settings.EffectColor);
    context.DrawFullScreen(sheet);
}

}
