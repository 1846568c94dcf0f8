/*
 * Mixes voices with OpenAL Soft into the caller's buffer, by way of a loopback device. Cue gives a
 * voice its clip and the frame it is due at, Render starts it when the count of rendered frames
 * gets there, and Release mutes it until Render has finished a block and can silence it. Clips are
 * decoded on threads of their own; Cue waits if its clip is not ready yet.
 */
#include "engine/sound/Voices.h"

#include "engine/sound/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <utility>

namespace qel {
namespace {

ALuint Upload(const AudioClip& clip)
{
    const std::vector<int16_t> samples = clip.ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), clip.sampleRate());
    // OpenAL has copied the samples by now, so the vector may go.
    return buffer;
}

}

// Held as a member of its own, so that it is cleaned up even if the constructor of Voices throws,
// when ~Voices does not run. Otherwise it goes after ~Voices has deleted the objects that live in
// it.
struct Voices::Context {
    ~Context()
    {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

Voices::Voices(int sampleRate) : _context(std::make_unique<Context>())
{
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, sampleRate,
        ALC_HRTF_SOFT, ALC_TRUE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        0};
    // clang-format on
    _context->device = alcLoopbackOpenDeviceSOFT(nullptr);
    _context->context = _context->device ? alcCreateContext(_context->device, attributes) : nullptr;
    if (!_context->context || !alcMakeContextCurrent(_context->context))
        throw std::runtime_error("OpenAL cannot render to a buffer");

    // The gain from AudioSource already includes the distance, which OpenAL would otherwise count
    // again.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alGenEffects(1, &_reverb);
    alEffecti(_reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alGenAuxiliaryEffectSlots(1, &_reverbSlot);
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.source);
        // OpenAL caps a source's gain at 1 unless told otherwise.
        alSourcef(voice.source, AL_MAX_GAIN, VoiceSettings::kLoudest);
    }
}

Voices::~Voices()
{
    // Sources go first, because a buffer cannot be deleted while one uses it. get() below also
    // waits for uploads that still need the context.
    for (const Voice& voice : _voices)
        alDeleteSources(1, &voice.source);
    for (const Buffer& buffer : _buffers)
        alDeleteBuffers(1, &buffer.name.get());
    alDeleteAuxiliaryEffectSlots(1, &_reverbSlot);
    alDeleteEffects(1, &_reverb);
    alDeleteFilters(1, &_filter);
}

const std::shared_future<unsigned>& Voices::Prepare(const std::shared_ptr<const AudioClip>& clip)
{
    // Two pointers share an owner if neither comes before the other. Unlike an address, that
    // cannot mistake a new clip for an expired one that lay in the same place.
    for (const Buffer& buffer : _buffers)
        if (!buffer.clip.owner_before(clip) && !clip.owner_before(buffer.clip))
            return buffer.name;

    DropUnusedBuffers();
    // Lets go of the clip as soon as the upload is done. A reference that stayed with the future
    // could keep the clip from ever expiring.
    auto upload = [held = clip]() mutable { return Upload(*std::exchange(held, nullptr)); };
    _buffers.push_back({clip, std::async(std::launch::async, std::move(upload))});
    return _buffers.back().name;
}

void Voices::DropUnusedBuffers()
{
    std::erase_if(_buffers, [](const Buffer& buffer) {
        // A voice holds its clip, so a buffer that is still attached to one does not count as
        // unused.
        const bool unused = buffer.clip.expired();
        if (unused)
            alDeleteBuffers(1, &buffer.name.get());
        return unused;
    });
}

void Voices::Cue(int index, std::shared_ptr<const AudioClip> clip, double time, int64_t startFrame)
{
    Voice& voice = _voices[index];
    Silence(voice);
    // Nothing is left to play, so the voice stays silent.
    if (time >= clip->length())
        return;
    alSourcei(voice.source, AL_BUFFER, ALint(Prepare(clip).get()));
    // The conversion cuts off fractions, so without the small addition a rounded 4409.9999999
    // would start a frame early.
    alSourcei(voice.source, AL_SAMPLE_OFFSET, ALint(time * clip->sampleRate() + 1e-3));
    voice = {voice.source, State::Cued, startFrame, std::move(clip)};
}

void Voices::Set(int index, const VoiceSettings& settings)
{
    const ALuint source = _voices[index].source;
    // OpenAL's listener looks along negative z, hence the sign.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    // A plain sound goes straight to the left and right channels, past the HRTF. Any other is
    // positioned even if it is stereo, which OpenAL would not do by itself.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, settings.isPlain);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, !settings.isPlain);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);

    // A source copies the filter that it is given, so one serves for all.
    alFilterf(_filter, AL_LOWPASS_GAINHF, settings.trebleGain);
    alFilterf(_filter, AL_LOWPASS_GAIN, 1);
    alSourcei(source, AL_DIRECT_FILTER, ALint(_filter));
    // Reuses the filter for the reverb send, with the same treble but the reverb's gain. The
    // direct path has its copy by now.
    alFilterf(_filter, AL_LOWPASS_GAIN, settings.reverbGain);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, ALint(_reverbSlot), 0, ALint(_filter));
}

void Voices::Release(int index)
{
    Voice& voice = _voices[index];
    // Only muted for now, because OpenAL Soft fades a gain change during the next block, whereas
    // stopping at once would click. A voice that was still cued will no longer start.
    voice.state = State::Released;
    alSourcef(voice.source, AL_GAIN, 0);
}

void Voices::Silence(Voice& voice)
{
    alSourceRewind(voice.source);
    // Detaches the buffer before the voice lets go of the clip, since DropUnusedBuffers may delete
    // it after that.
    alSourcei(voice.source, AL_BUFFER, 0);
    voice = {voice.source};
}

void Voices::setVolume(float volume)
{
    alListenerf(AL_GAIN, volume);
}

void Voices::SetReverb(float level, float decayTime)
{
    decayTime = level > 0 ? Clamp(decayTime, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME) : 0;
    // The slot copies the effect when it is attached, so a new decay time needs attaching again.
    // That happens only on a change; zero stands for no reverb.
    if (std::exchange(_decayTime, decayTime) != decayTime) {
        if (decayTime > 0)
            alEffectf(_reverb, AL_REVERB_DECAY_TIME, decayTime);
        alAuxiliaryEffectSloti(_reverbSlot, AL_EFFECTSLOT_EFFECT, decayTime > 0 ? ALint(_reverb) : AL_EFFECT_NULL);
    }
    alAuxiliaryEffectSlotf(_reverbSlot, AL_EFFECTSLOT_GAIN, level);
}

// Returns how many frames can be rendered before the next voice is due. With 1000 rendered, 512
// wanted and a voice due at 1100, that is 100; Render then comes back, starts it and renders the
// other 412. The result is at least 1 if `atMost` is, so Render always gets on.
int64_t Voices::StartDueVoices(int64_t atMost)
{
    for (Voice& voice : _voices) {
        if (voice.state != State::Cued)
            continue;
        if (voice.startFrame > _renderedFrames) {
            atMost = std::min(atMost, voice.startFrame - _renderedFrames);
        } else {
            alSourcePlay(voice.source);
            voice.state = State::Playing;
        }
    }
    return atMost;
}

void Voices::Render(std::span<float> samples)
{
    while (samples.size() >= 2) {
        const int64_t frames = StartDueVoices(std::ssize(samples) / 2);
        alcRenderSamplesSOFT(_context->device, samples.data(), ALCsizei(frames));
        samples = samples.subspan(size_t(2 * frames));
        _renderedFrames += frames;
    }
    // Only after the block, which has faded the released voices out.
    for (Voice& voice : _voices)
        if (voice.state == State::Released)
            Silence(voice);
}

}
