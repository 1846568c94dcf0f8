#pragma once

#include "engine/system/Service.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace qel {

class AudioClip;
class AudioListener;
class AudioSource;
class ReverbZone;
class Speaker;
class Voices;

/// Keeps the audio clock, and sends what the sources play to a device, a recording or nowhere.
///
/// Sources keep their own time, so the game behaves alike whether or not anything is heard. Voices only follow them.
class Audio : public Service<Audio> {
public:
    static constexpr int kSampleRate = 48'000;

    Audio();
    ~Audio() override;

    /// Seconds of sound so far. It holds still during a frame and while all sound is paused, and ignores the time
    /// scale. It follows the device or, without one, the frame step.
    static double clock() { return Get()._clock; }

    /// The listener's, in 0..1.
    static float volume() { return Get()._volume; }
    static void setVolume(float volume) { Get()._volume = volume > 0 ? std::min(volume, 1.f) : 0; }

    /// Holds every source where it is, those that start meanwhile too.
    static bool isPaused() { return Get()._paused; }
    static void setPaused(bool paused) { Get()._paused = paused; }

    /// If there is none, that is logged and the game goes on unheard.
    void OpenDevice();

    /// In place of a device: from now on each frame adds its sound to the recording.
    void StartRecording();

    /// What was recorded since the last call: left and right, interleaved.
    std::vector<float> TakeRecording();

    /// Has the clip decoded in the background, if anything is heard.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);

    void Update();

private:
    friend AudioListener;
    friend AudioSource;
    friend ReverbZone;

    /// These keep room for every source, so that playing one allocates nothing.
    void SourceEnabled();
    void SourceDisabled() { --_enabledCount; }

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    void StartVoices();
    void AdvanceTo(double clock);
    void UpdateVoices();
    void FindVoice(AudioSource& source, float gain);
    void Render(std::span<float> samples);

    struct Owner {
        AudioSource* source = nullptr;
        float gain = 0;
        bool hasLeft = false;  ///< And the voice has not been told yet.
    };

    double _clock = 0;
    float _volume = 1;
    bool _paused = false;
    size_t _enabledCount = 0;
    std::vector<AudioSource*> _playing;
    std::vector<AudioListener*> _listeners;
    std::vector<ReverbZone*> _zones;
    std::vector<Owner> _owners;  ///< By voice.
    double _voicesEpoch = 0;     ///< The clock at their first frame.
    std::vector<float> _recording;

    std::mutex _mutex;  ///< Guards the two below from the speaker's thread.
    bool _silenced = false;
    std::unique_ptr<Voices> _voices;
    std::unique_ptr<Speaker> _speaker;
};

}
