#include "game/audio/music/AudioSourceHelper.h"

#include "engine/sound/AudioSource.h"

namespace qel {

void AudioSourceHelper::Describe(TypeBuilder<AudioSourceHelper>& type)
{
    type.Field("_masterVolume", &AudioSourceHelper::_masterVolume);
}

void AudioSourceHelper::OnCreate()
{
    _source = object().GetOrAddComponent<AudioSource>();
    _source->volume = 0;
}

void AudioSourceHelper::StartFade(float fadeTime, float targetVolume)
{
    _fading = true;
    _fadeTarget = std::isfinite(targetVolume) ? targetVolume : 0;
    // A fade of no time would divide by zero. It is done at the next frame all the same.
    _fadeTime = fadeTime > 0 && std::isfinite(fadeTime) ? fadeTime : 0;
    _fadeRate = _fadeTime > 0 ? (_fadeTarget - _volume) / _fadeTime : 0;
}

void AudioSourceHelper::OnFrame()
{
    _volume += _fadeRate * Time::delta();
    _fadeTime -= Time::delta();
    if (_fadeTime <= 0) {
        _fading = false;
        _volume = _fadeTarget;
    }
    _source->volume = _volume * _masterVolume;
}

}
