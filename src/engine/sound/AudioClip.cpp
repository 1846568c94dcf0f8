/*
 * Checks sound files while they load and turns them into samples later. Decode first compares the
 * container's own sizes with the bytes at hand, then lets libsndfile open them just to learn the
 * length, rate and channels, and keeps the bytes as they came. ReadSamples opens the kept bytes
 * afresh on each call, so calls on different threads share nothing that changes.
 */
#include "engine/sound/AudioClip.h"

#include "engine/data/ContentError.h"
#include "engine/sound/Audio.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qel {
namespace {

// The limit counts frames, not time: 86,400,000 of them are half an hour at 48 kHz but a whole
// hour at 24 kHz.
constexpr sf_count_t kMostFrames = 30 * 60 * 48'000;

/// A sound file that lies in memory.
class SoundFile {
public:
    explicit SoundFile(std::string_view bytes) : _bytes(bytes), _file(sf_open_virtual(&_access, SFM_READ, &info, this))
    {}
    // libsndfile keeps this object's address for its callbacks, so a copy would read through the
    // original and close the file twice.
    SoundFile(const SoundFile&) = delete;
    ~SoundFile() { sf_close(_file); }

    SNDFILE* get() const { return _file; }

    SF_INFO info{};

private:
    static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self)._bytes); }
    static sf_count_t Tell(void* self) { return Of(self)._at; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self)
    {
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Keeps the position within 0..size, since string_view::copy throws beyond the end. With
        // 100 bytes, 20 forward from 90 is clamped to 10 and lands on 100.
        return Of(self)._at = from + std::clamp(offset, -from, Size(self) - from);
    }

    static sf_count_t Read(void* to, sf_count_t count, void* self)
    {
        const size_t copied = Of(self)._bytes.copy(static_cast<char*>(to), size_t(count), size_t(Tell(self)));
        Of(self)._at += sf_count_t(copied);
        return sf_count_t(copied);
    }

    std::string_view _bytes;
    sf_count_t _at = 0;
    SF_VIRTUAL_IO _access{Size, Seek, Read, nullptr, Tell};
    // Must stay below the other members: opening it already calls back into them, and members are
    // initialised in the order of declaration.
    SNDFILE* _file;
};

bool IsWholeWav(std::string_view bytes)
{
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + 4, sizeof size);
    // The header states how many bytes follow its first 8, so 1,000 bytes may state up to 992. The
    // caller has checked that there are 8, or this would wrap round.
    return size <= bytes.size() - 8;
}

/// Whether its pages follow each other up to one that ends the stream.
bool IsWholeOgg(std::string_view bytes)
{
    constexpr size_t kHeader = 27;
    constexpr char kEndsStream = 4;
    while (bytes.size() >= kHeader && bytes.starts_with("OggS")) {
        const size_t segments = uint8_t(bytes[kHeader - 1]);
        // The table after the header has one length byte per segment: two segments of 255 and 10
        // make a page of 27 + 2 + 265 = 294 bytes. If the table itself is cut off, the size
        // already exceeds what is left.
        size_t size = kHeader + segments;
        for (const char segment : bytes.substr(kHeader, segments))
            size += uint8_t(segment);
        if (size > bytes.size())
            return false;
        if (bytes[5] & kEndsStream)
            return true;
        bytes.remove_prefix(size);
    }
    return false;
}

}

std::shared_ptr<Asset> AudioClip::Decode(std::string bytes, std::string_view)
{
    const bool isWav = bytes.starts_with("RIFF") && bytes.size() >= 8;
    if (!isWav && !bytes.starts_with("OggS"))
        throw ContentError("this is neither an Ogg nor a WAV sound");
    if (!(isWav ? IsWholeWav(bytes) : IsWholeOgg(bytes)))
        throw ContentError("this sound is cut short");

    const auto clip = std::make_shared<AudioClip>();
    clip->_bytes = std::move(bytes);
    // SoundFile only views the bytes, so it is opened on the clip's string, after the move.
    const SoundFile file(clip->_bytes);
    if (!file.get() || file.info.samplerate < 1)
        throw ContentError("this sound cannot be decoded");
    if (file.info.channels > 2)
        throw ContentError("a sound must be mono or stereo");
    // At least one frame keeps length() above zero, which AudioSource::Advance relies on when it
    // wraps a loop.
    if (file.info.frames < 1 || file.info.frames > kMostFrames)
        throw ContentError("this sound is empty, or too long to be held in memory");

    clip->_frameCount = file.info.frames;
    clip->_sampleRate = file.info.samplerate;
    clip->_channelCount = file.info.channels;
    return clip;
}

std::vector<int16_t> AudioClip::ReadSamples() const
{
    // By way of floats, because libsndfile lets a lossy file's overshoot wrap round.
    const SoundFile file(_bytes);
    // Starts out as zeros, so if decoding stops early the rest is silence and the length still
    // holds.
    std::vector<int16_t> samples(size_t(_frameCount * _channelCount));
    std::array<float, 4096> block;
    for (auto next = samples.begin(); next != samples.end();) {
        // 4096 divides by one and by two channels, so each request is for whole frames, as
        // libsndfile demands.
        const sf_count_t wanted = std::min(std::ssize(block), samples.end() - next);
        const sf_count_t count = sf_read_float(file.get(), block.data(), wanted);
        if (count <= 0)
            break;
        // Clamps before scaling: 1.5 becomes 32767. fmax passes over a NaN, which becomes -32767
        // instead of an undefined conversion.
        next = std::transform(block.begin(), block.begin() + count, next,
                              [](float sample) { return int16_t(std::fmin(std::fmax(sample, -1.f), 1.f) * 32767); });
    }
    return samples;
}

void AudioClip::OnLoaded()
{
    Audio::Get().Prepare(shared_from_this());
}

}
