#pragma once

#include "engine/math/Vector.h"

#include <future>
#include <span>
#include <vector>

namespace qel {

class AudioClip;

struct VoiceSettings {
    static constexpr float kLoudest = 10;

    Vec3 direction;  ///< In the listener's space.
    bool isPlain;    ///< A stereo clip goes straight to the two ears.
    float gain;
    float trebleGain;
    float reverbGain;
    float pitch;
    bool loop;
};

/// Mixes clips into binaural stereo, on demand. OpenAL does the work, but this class keeps the time, so that it can
/// start a voice on any sample. Only Prepare may be called while another thread renders.
class Voices {
public:
    static constexpr int kCount = 64;

    /// Throws a std::runtime_error that says why if it cannot.
    explicit Voices(int sampleRate);
    ~Voices();

    /// Starts to decode the clip in the background, unless it has been. The future gives its buffer.
    const std::shared_future<unsigned>& Prepare(const std::shared_ptr<const AudioClip>& clip);

    /// Sets a voice up to play from `time` seconds into the clip, once so many frames have been rendered.
    void Cue(int voice, std::shared_ptr<const AudioClip> clip, double time, int64_t startFrame);
    void Set(int voice, const VoiceSettings& settings);

    /// It fades out during the next render, unless it is cued before.
    void Release(int voice);

    void setVolume(float volume);
    void SetReverb(float level, float decayTime);

    /// Left and right, interleaved.
    void Render(std::span<float> samples);
    int64_t renderedFrames() const { return _renderedFrames; }

private:
    struct Context;

    enum class State { Idle, Cued, Playing, Released };

    struct Voice {
        unsigned source = 0;
        State state = State::Idle;
        int64_t startFrame = 0;
        std::shared_ptr<const AudioClip> clip;
    };

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        std::shared_future<unsigned> name;
    };

    static void Silence(Voice& voice);
    void DropUnusedBuffers();

    /// Gives the frames until the next start, or `atMost`.
    int64_t StartDueVoices(int64_t atMost);

    std::unique_ptr<Context> _context;
    std::array<Voice, kCount> _voices;
    std::vector<Buffer> _buffers;
    unsigned _filter = 0;
    unsigned _reverb = 0;
    unsigned _reverbSlot = 0;
    float _decayTime = 0;
    int64_t _renderedFrames = 0;
};

}
