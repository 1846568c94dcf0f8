/*
 * Declares an effect whose settings for all types lie side by side. _type selects the one group
 * that is read, and the rest have no influence.
 */
#pragma once

#include "engine/math/Colour.h"
#include "engine/scene/Component.h"

namespace qel {

class AudioSource;
class DRELK_BaseControllable;
class Light;
class ParticleSystem;
class PlayableDirector;

/// Drives one effect, between two extremes, by the position of the control beside it.
class ControllableEffect final : public Component {
public:
    enum class EffectType { AnimationScrub, AnimationSpeed, Particle, Light, AudioSource };

    static void Describe(TypeBuilder<ControllableEffect>& type);

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool hasTarget() const;
    // `share` is the control's normalised value: 0 gives the minimum of the chosen group, 1 the
    // maximum.
    void Apply(float share);

    EffectType _type = EffectType::AnimationScrub;

    Ref<PlayableDirector> _scrubTimeline;
    double _minTime = 0;
    double _maxTime = 0;

    Ref<PlayableDirector> _speedTimeline;
    double _minSpeed = 0;
    double _maxSpeed = 0;
    // Timeline seconds per second of game time, written by Apply and read by OnFrame. It stays at
    // 1 if there is no control beside the effect.
    double _speed = 1;

    Ref<ParticleSystem> _particleSystem;
    float _minEmissionRate = 0;
    float _maxEmissionRate = 0;

    Ref<Light> _light;
    float _minLightBrightness = 0;
    float _maxLightBrightness = 0;
    Colour _minLightColor;
    Colour _maxLightColor;

    Ref<AudioSource> _audioSource;
    float _minVolume = 0;
    float _maxVolume = 0;

    Ref<DRELK_BaseControllable> _controllable;
};

}
