#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioMixer.h"

namespace qel {

struct VoiceSettings;

/// How a sound fades between a source's two distances. Beyond the farther one it is silent.
enum class RollOff { Linear, Logarithmic, Custom };

/// Plays one clip at a time, on the audio clock. The settings may be changed at any time.
class AudioSource final : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Engine;
    static void Describe(TypeBuilder<AudioSource>& type);

    AudioClipPtr clip;  ///< What the next Play plays.
    MixerGroup output;  ///< Without one the sound bypasses the mixer.
    bool playOnEnable = false;
    bool loop = false;
    bool mute = false;
    int priority = 128;  ///< When the voices run out, a higher number goes unheard first.
    float volume = 1;
    float pitch = 1;
    float treble = 0;        ///< The source's effect, in decibels. Below zero it muffles.
    float stereoPan = 0;     ///< Of the part that is not positioned: -1 is left and 1 is right.
    float spatialBlend = 0;  ///< 0 is plain stereo and 1 is fully positioned.
    float dopplerLevel = 1;
    float reverbZoneMix = 1;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    RollOff rollOff = RollOff::Linear;
    float minDistance = 1;
    float maxDistance = 50;
    Curve customRollOff;  ///< The volume, from the nearer distance at 0 to the farther at 1.

    /// From the beginning, or from a time that was set while it was stopped. It must be active and enabled.
    void Play() { PlayDelayed(0); }

    /// Starts that are asked for in one frame keep their distance to the sample.
    void PlayDelayed(double seconds);
    void Stop();

    /// Each does nothing unless it is playing, or paused.
    void Pause();
    void Resume();

    /// Also while it waits for a delayed start, and while all sound is paused.
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }

    /// Seconds into the clip. It returns to 0 when the sound ends or is stopped.
    double time() const { return _time; }
    void setTime(double seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;

    float speed() const;
    float RollOffAt(float distance) const;
    float Doppler(float distance);
    VoiceSettings AsHeardFrom(const Pose& ears, float listenerTreble);

    /// Lets audio time pass.
    void Advance(double seconds);

    AudioClipPtr _playing;
    double _time = 0;
    double _delay = 0;
    bool _paused = false;
    bool _cued = false;  ///< It has started or jumped in this frame, and no time passes for it until the frame's end.
    int _voice = -1;
    float _lastDistance = 0;
    float _doppler = 1;
};

}
