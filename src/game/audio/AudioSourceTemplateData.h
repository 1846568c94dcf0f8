/*
 * Holds one reusable set of source settings, which Set copies whole and the getters offer singly
 * to code that scales them.
 */
#pragma once

#include "engine/sound/AudioSource.h"

namespace qel {

/// The settings that a channel's source is given before each sound.
class AudioSourceTemplateData final : public Asset {
public:
    using RollOffMode = RollOff;

    static void Describe(TypeBuilder<AudioSourceTemplateData>& type);

    void Set(AudioSource& source) const;

    // The base that a sound's multiplier scales: 0.8 here with a multiplier of 0.5 plays at 0.4.
    float volume() const { return _volume; }
    float pitch() const { return _pitch; }
    float rollOffMinDistance() const { return _rolloffMinDistance; }
    float rollOffMaxDistance() const { return _rolloffMaxDistance; }

private:
    MixerGroup _outputAudioMixerGroup;
    bool _bypassEffects = false;
    bool _bypassListenerEffects = false;
    bool _bypassReverbZones = false;
    int _priority = 128;
    float _volume = 1;
    float _pitch = 1;
    float _stereoPan = 0;
    float _spacialBlend = 0;
    float _reverbZoneMix = 1;
    RollOffMode _rollOffMode = RollOffMode::Linear;
    float _rolloffMinDistance = 5;
    float _rolloffMaxDistance = 50;
    // Copied to a source only when the mode is Custom.
    Curve _customRollOffCurve;
};

}
