#pragma once

#include "engine/scene/Component.h"

namespace qel {

class AudioSource;

/// Fades the audio source beside it. A new one is silent until it is faded in.
class AudioSourceHelper final : public Component {
public:
    static void Describe(TypeBuilder<AudioSourceHelper>& type);

    /// Both fade linearly from where it is now. A time of zero gets there on the next frame.
    void StartFadeIn(float fadeTime, float targetVolume) { StartFade(fadeTime, targetVolume); }
    void StartFadeOut(float fadeTime, float targetVolume) { StartFade(fadeTime, targetVolume); }

    bool isFading() const { return _fading; }
    float masterVolume() const { return _masterVolume; }
    void setMasterVolume(float volume) { _masterVolume = volume; }
    float volume() const { return _volume; }

    AudioSource& source() const { return *_source; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void StartFade(float fadeTime, float targetVolume);

    Ref<AudioSource> _source;
    float _volume = 0;
    float _masterVolume = 1;
    float _fadeTarget = 0;
    float _fadeRate = 0;  ///< Per second.
    float _fadeTime = 0;  ///< Seconds left.
    bool _fading = false;
};

}
