#pragma once

#include "engine/data/Asset.h"

#include <cstdint>
#include <vector>

namespace qel {

/// A recording, in mono or stereo. It stays compressed until there is somebody to hear it.
class AudioClip final : public Asset, public std::enable_shared_from_this<AudioClip> {
public:
    static constexpr std::array kExtensions = {".ogg", ".wav"};
    static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);

    /// In seconds, and above zero.
    double length() const { return double(_frameCount) / _sampleRate; }
    int sampleRate() const { return _sampleRate; }
    int channelCount() const { return _channelCount; }

    /// Interleaved. A damaged stretch comes out as silence. Slow, and safe on any thread.
    std::vector<int16_t> ReadSamples() const;

    void OnLoaded() override;

private:
    std::string _bytes;
    int64_t _frameCount = 0;
    int _sampleRate = 1;
    int _channelCount = 1;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}
