#pragma once

#include "engine/render/post/PostEffect.h"
#include "engine/scene/Component.h"
#include "game/enemies/health/IDamageable.h"

namespace qel {

class AudioMixer;
class ColourGrading;
class HealthBar;
class Image;
class PlayableDirector;
class PostVolume;
class Texture;

/// What the player feels of the player's health bar: a flash towards where each hit came from, a picture and a sound
/// that change as health is lost, and the death, after which the checkpoint starts again.
class HealthIndicator final : public Component, public IDamageable {
public:
    /// A mixer parameter, driven by lost health.
    struct AudioEffect {
        static void Describe(TypeBuilder<AudioEffect>& type);

        std::string _parameterName;
        float _minimumValue = 0;  ///< At full health.
        float _maximumValue = 0;  ///< At zero health.
    };

    static void Describe(TypeBuilder<HealthIndicator>& type);

    Vec2 hitIndicatorAngle() const { return _hitIndicatorAngle; }
    float hitIndicatorStrength() const { return _hitIndicatorStrength; }
    bool isDead() const { return _dead; }

    void OnDamaged(float hp, Transform* source) override;
    void OnDestroyed(Transform* source) override;
    void PerformPlayerDeath();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUpPostProcessing();
    /// Gives the grading and the mixer's parameters back as they are at full health, for whatever comes next.
    void Release();

    Ref<HealthBar> _healthBar;
    Ref<Transform> _playerPosition;  ///< Without one, the headset, once the picture is set up.
    Ref<Image> _healthOverlay;
    float _hitIndicatorTime = 0.5f;  ///< How much of the flash fades in a second.
    std::shared_ptr<PostProfile> _healthLossPostProcessProfile;
    std::shared_ptr<Texture> _lutFullHealth;
    std::shared_ptr<Texture> _lutZeroHealth;
    std::vector<AudioEffect> _audioEffect;
    std::shared_ptr<AudioMixer> _audioMixer;
    bool _handlePlayerDeath = true;
    Ref<Object> _playerDeathEnableObject;
    Ref<Object> _playerDeathDisableObject;
    std::vector<Ref<PlayableDirector>> _playerDeathStopTimeline;
    float _playerDeathRespawnTime = 5;

    std::shared_ptr<Material> _overlayMaterial;
    Ref<ColourGrading> _grading;
    Ref<PostVolume> _volume;
    Vec2 _hitIndicatorAngle{0};
    float _hitIndicatorStrength = 0;
    float _deathSpawnTimer = 0;
    bool _dead = false;
    bool _processedDeath = false;
    bool _postSetupDone = false;
};

/// A coloured vignette over the whole view, which can lean towards one side. In the effect menu as
/// "Custom/UI Health Display".
class UIHealthDisplay final : public PostEffect {
public:
    static void Describe(TypeBuilder<UIHealthDisplay>& type);

    void Render(PostContext& context) const override;

    std::shared_ptr<Texture> overlay;  ///< The vignette's shape. Without one, a round one.
    float IrisAmount = 0.5f;
    float Tightness = 1;
    Vec4 Angle{1, 1, 0, 0};
    float AngleStrength = 1;
    Colour EffectColor{1, 1, 1, 1};
};

/// Draws the vignette through the shader "Hidden/Custom/HealthDisplayPost".
class UIHealthDisplayRenderer {
public:
    explicit UIHealthDisplayRenderer(const UIHealthDisplay& settings) : _settings(settings) {}

    void Render(PostContext& context) const;

private:
    const UIHealthDisplay& _settings;
};

}
