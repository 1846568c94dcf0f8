#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace qel {

/// The system's sound device. It asks for interleaved stereo on a thread of its own, about 11 ms at a time.
class Speaker {
public:
    using Feed = std::function<void(std::span<float> samples)>;

    /// Throws a std::runtime_error that says why if there is none.
    Speaker(int sampleRate, Feed feed);
    Speaker(const Speaker&) = delete;
    ~Speaker();

private:
    Feed _feed;
    uint32_t _device = 0;
};

}
