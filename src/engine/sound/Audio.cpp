/*
 * Plays the sources through a limited number of voices, to a speaker or into a recording. Update
 * moves the sources along the clock, shares out the voices and passes on their settings. With a
 * speaker, its callback renders the samples, so both sides take the mutex; without one, Update
 * renders them itself. If there are no voices either, the sources still advance with the unscaled
 * frame time.
 */
#include "engine/sound/Audio.h"

#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/Speaker.h"
#include "engine/sound/Voices.h"

namespace qel {
namespace {

int64_t Frames(double seconds)
{
    return std::llround(seconds * Audio::kSampleRate);
}

}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice()
{
    try {
        // Must come before the speaker, whose callback renders from the voices.
        StartVoices();
        _speaker = std::make_unique<Speaker>(kSampleRate, [this](std::span<float> samples) {
            const std::scoped_lock lock(_mutex);
            Render(samples);
        });
    } catch (const std::runtime_error& error) {
        _voices.reset();
        Log::Warning("There will be no sound: {}", error.what());
    }
}

void Audio::StartRecording()
{
    _speaker.reset();
    if (!_voices)
        StartVoices();
}

std::vector<float> Audio::TakeRecording()
{
    return std::exchange(_recording, {});
}

void Audio::StartVoices()
{
    _voices = std::make_unique<Voices>(kSampleRate);
    _voicesEpoch = _clock;
    _owners.resize(Voices::kCount);
}

void Audio::Prepare(const std::shared_ptr<const AudioClip>& clip)
{
    if (_voices)
        _voices->Prepare(clip);
}

void Audio::SourceEnabled()
{
    // Makes room ahead of time, so that Add need not allocate: a fifth source with a capacity of 4
    // reserves 10.
    if (++_enabledCount > _playing.capacity())
        _playing.reserve(2 * _enabledCount);
}

void Audio::Add(AudioSource& source)
{
    _playing.push_back(&source);

    // Here rather than under the lock, where the speaker would have to wait too.
    if (_voices)
        _voices->Prepare(source._playing).wait();
}

void Audio::Remove(AudioSource& source)
{
    std::erase(_playing, &source);
    // Only marks the voice. UpdateVoices releases it later, where the speaker's callback is locked
    // out.
    if (const int voice = std::exchange(source._voice, -1); voice >= 0)
        _owners[voice] = {.hasLeft = true};
}

void Audio::Update()
{
    if (_speaker) {
        // The speaker has moved on during the frame. What was asked for in it counts from now.
        const std::scoped_lock lock(_mutex);
        // The clock follows the frames rendered, not the frame time, so the sources keep in step
        // with the speaker.
        AdvanceTo(_voicesEpoch + double(_voices->renderedFrames()) / kSampleRate);
        UpdateVoices();
        return;
    }

    const double then = _clock + Time::unscaledDelta();
    if (_voices) {
        // Comes before the clock moves, because the samples rendered below cover the time from
        // _clock to `then`.
        UpdateVoices();
        // Counted from the epoch so that rounding does not add up: at 100.4 frames an update, it
        // renders 100, 101, then 100. Each frame has two samples.
        const auto count = size_t(2 * std::max<int64_t>(0, Frames(then - _voicesEpoch) - _voices->renderedFrames()));
        _recording.resize(_recording.size() + count);
        Render(std::span(_recording).last(count));
    } else {
        for (AudioSource* source : _playing)
            source->_cued = false;
    }
    if (!_paused)
        AdvanceTo(then);
}

void Audio::AdvanceTo(double clock)
{
    // Backwards, because a source that ends leaves the list.
    const double seconds = clock - std::exchange(_clock, clock);
    for (size_t i = _playing.size(); i-- > 0;)
        _playing[i]->Advance(seconds);
}

void Audio::UpdateVoices()
{
    const AudioListener* listener = _listeners.empty() ? nullptr : _listeners.back();
    const Pose ears = listener ? listener->transform().pose() : Pose();
    const auto zone = std::ranges::max_element(_zones, {}, [&](ReverbZone* z) { return z->LevelAt(ears.position); });
    if (zone != _zones.end())
        _voices->SetReverb((*zone)->LevelAt(ears.position), (*zone)->decayTime);
    else
        _voices->SetReverb(0, 0);
    _voices->setVolume(_volume);
    _silenced = _paused;

    for (AudioSource* source : _playing) {
        const VoiceSettings settings = source->AsHeardFrom(ears, listener ? listener->treble : 0);
        // A source without a voice has to be cued at its current time if it gets one. The exchange
        // stands first so that the mark is always cleared.
        const bool needsCue = std::exchange(source->_cued, false) || source->_voice < 0;
        if (source->_voice < 0)
            FindVoice(*source, settings.gain);
        if (source->_voice < 0)
            continue;
        // Also clears hasLeft, so that a voice taken over from a source that left is not released
        // below.
        _owners[source->_voice] = {source, settings.gain};
        if (needsCue) {
            // A looping source at 7 seconds in a clip of 3 is cued at 1.
            const double time = source->loop ? std::fmod(source->_time, source->_playing->length()) : source->_time;
            _voices->Cue(source->_voice, source->_playing, time, Frames(_clock + source->_delay - _voicesEpoch));
        }
        _voices->Set(source->_voice, settings);
    }

    for (int voice = 0; voice < Voices::kCount; ++voice)
        if (std::exchange(_owners[voice].hasLeft, false))
            _voices->Release(voice);
}

void Audio::FindVoice(AudioSource& source, float gain)
{
    // The greatest is given up first: a free voice, then one that is fading, then a silent one, then by priority.
    const auto dispensability = [](const Owner& owner) {
        // Compared from left to right, with true above false. Among audible sources, the one with
        // the highest priority number is given up first.
        return std::tuple(!owner.source, !owner.hasLeft, owner.gain == 0, owner.source ? owner.source->priority : 0);
    };
    const auto weakest = std::ranges::max_element(_owners, {}, dispensability);
    // A tie changes nothing, so equal sources do not keep taking voices from each other, and a
    // silent one never displaces an audible one.
    if (dispensability(*weakest) <= dispensability({&source, gain}))
        return;
    // The loser stays in the list and advances unheard, and UpdateVoices tries again to find it a
    // voice.
    if (weakest->source)
        weakest->source->_voice = -1;
    source._voice = int(weakest - _owners.begin());
}

void Audio::Render(std::span<float> samples)
{
    if (_silenced)
        std::ranges::fill(samples, 0.f);
    else
        _voices->Render(samples);
}

}
