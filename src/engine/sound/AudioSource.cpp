/*
 * Keeps a sound's place in its clip and works out how it is heard. Starting and resuming hand the
 * source to Audio, while pausing, stopping and reaching the end take it back out. Advance moves
 * the time on by audio seconds, and AsHeardFrom turns position, mixer levels and settings into
 * what a voice needs. A start or jump sets _cued, which holds Advance back and restarts the
 * Doppler shift.
 */
#include "engine/sound/AudioSource.h"

#include "engine/sound/Audio.h"
#include "engine/sound/Voices.h"

namespace qel {
namespace {

constexpr float kSpeedOfSound = 343;
// Anything that seems to move this fast has jumped. Times the largest Doppler factor, 5, it makes
// 300, which must stay below the speed of sound or the divisor in Doppler could reach zero.
constexpr float kTeleportSpeed = 60;

/// As Clamp, but what is not a number becomes `low`.
float Within(float value, float low, float high)
{
    return value > low ? std::min(value, high) : low;
}

// -20 decibels give 0.1, and the minus infinity of a silent mixer group gives exactly 0.
float Gain(float decibels)
{
    return std::pow(10.f, decibels / 20);
}

}

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("priority", &AudioSource::priority)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("treble", &AudioSource::treble)
        .Field("stereoPan", &AudioSource::stereoPan)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
        .Field("rollOff", &AudioSource::rollOff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("customRollOff", &AudioSource::customRollOff)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("Resume", &AudioSource::Resume);
}

void AudioSource::OnEnable()
{
    Audio::Get().SourceEnabled();
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    // Comes first, so that the source is out of Audio's hands before it is no longer counted.
    Stop();
    Audio::Get().SourceDisabled();
}

void AudioSource::PlayDelayed(double seconds)
{
    if (!isActiveAndEnabled())
        return Log::Warning(*this, "A sound was not played, because its source is switched off");
    // Resets a sound that is playing or paused. Otherwise _time is left alone, so a time set while
    // stopped is where this one begins.
    if (_playing)
        Stop();
    if (!clip)
        return;
    // A reference of its own, so that assigning `clip` meanwhile does not change what is playing.
    _playing = clip;
    _delay = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    _cued = true;
    Audio::Get().Add(*this);
}

void AudioSource::Stop()
{
    // A paused source was already removed by Pause.
    if (isPlaying())
        Audio::Get().Remove(*this);
    _playing = nullptr;
    _paused = false;
    _time = 0;
}

void AudioSource::Pause()
{
    if (!isPlaying())
        return;
    _paused = true;
    Audio::Get().Remove(*this);
}

void AudioSource::Resume()
{
    if (!std::exchange(_paused, false))
        return;
    _cued = true;
    Audio::Get().Add(*this);
}

void AudioSource::setTime(double seconds)
{
    // May lie beyond the end: the next Advance that is not held back then wraps or stops the
    // sound.
    _time = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    _cued = true;
}

void AudioSource::Advance(double seconds)
{
    if (_cued)
        return;
    // The delay uses up its share first. With 0.005 left of it, a step of 0.02 at pitch 2 moves
    // the clip by 0.015 * 2 = 0.03.
    const double waited = std::min(_delay, seconds);
    _delay -= waited;
    _time += (seconds - waited) * speed();
    if (_time < _playing->length())
        return;
    // Keeps the overshoot: 2.03 seconds into a clip of 2 becomes 0.03. Without a loop, Stop calls
    // Audio::Remove, so whoever advances several sources must expect one to drop out.
    if (loop)
        _time = std::fmod(_time, _playing->length());
    else
        Stop();
}

float AudioSource::speed() const
{
    // The lower bound keeps time moving forward even if the pitch is zero, negative or not a
    // number.
    return Within(pitch, 0.01f, 10);
}

float AudioSource::RollOffAt(float distance) const
{
    if (distance > maxDistance)
        return 0;
    const float way = InverseLerp(minDistance, maxDistance, distance);
    switch (rollOff) {
    case RollOff::Logarithmic: {
        // It would never reach zero, so the last fifth of the way takes it there.
        const float halving = distance > minDistance ? minDistance / distance : 1;
        // Doubling the distance halves the first factor. The second stays 1 until `way` is 0.8, is
        // a half at 0.9 and 0 at 1.
        return halving * Clamp01(5 * (1 - way));
    }
    case RollOff::Custom: return customRollOff.isEmpty() ? 1 - way : customRollOff.Evaluate(way);
    case RollOff::Linear: break;
    }
    return 1 - way;
}

float AudioSource::Doppler(float distance)
{
    // Stores the distance before any return, so that the next frame measures from here even after
    // a jump.
    const float receding = (distance - std::exchange(_lastDistance, distance)) / Time::unscaledDelta();
    // Negated so that it also catches the NaN or infinity that a frame step of zero produces.
    if (_cued || !(std::abs(receding) < kTeleportSpeed))
        return _doppler = 1;
    const float shift = receding * Within(dopplerLevel * spatialBlend, 0, 5);
    // Approaches the target gradually, by a sixth of the way in a frame of 1/60 second. Receding
    // at 10 with a factor of 1 aims at 343 / 353, about 0.97.
    return _doppler = Lerp(_doppler, kSpeedOfSound / (kSpeedOfSound + shift), 10 * Time::unscaledDelta());
}

VoiceSettings AudioSource::AsHeardFrom(const Pose& ears, float listenerTreble)
{
    // In the listener's own frame, so turning the head turns the sound.
    const Vec3 offset = Inverse(ears) * transform().position();
    const float distance = Length(offset);
    const float blend = Within(spatialBlend, 0, 1);
    const float pan = std::isfinite(stereoPan) ? Clamp(stereoPan, -1, 1) : 0;
    const Vec3 panned = AngleAxis(90 * pan, kUp) * kForward;

    SoundLevels levels = output.levels();
    levels.treble += (bypassEffects ? 0 : treble) + (bypassListenerEffects ? 0 : listenerTreble);
    // The blend decides how much distance counts: a roll-off of 0.2 at a blend of 0.5 gives 0.6.
    const float gain = volume * Gain(levels.volume) * Lerp(1, RollOffAt(distance), blend);

    // Muting affects only the gain, so time runs on. Treble that adds up to more than 0 decibels
    // is capped and changes nothing. Doppler remembers the distance, so a second call in one frame
    // would see no movement and pull the pitch back.
    return {
        .direction = Normalised(Lerp(panned, Normalised(offset), blend)),
        .isPlain = blend == 0 && pan == 0,
        .gain = mute ? 0 : Within(gain, 0, VoiceSettings::kLoudest),
        .trebleGain = Within(Gain(levels.treble), 0, 1),
        .reverbGain = bypassReverbZones ? 0 : Within(reverbZoneMix, 0, 1),
        .pitch = speed() * Doppler(distance),
        .loop = loop,
    };
}

}
