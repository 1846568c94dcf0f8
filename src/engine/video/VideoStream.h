#pragma once

#include "engine/video/VideoDecoder.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace qel {

/// Decodes a video a few frames ahead, on a thread of its own. After its end it starts again, so a loop has no gap.
class VideoStream {
public:
    struct Item {
        enum class Kind { Picture, End, Error };

        Kind kind = Kind::Picture;
        VideoFrame frame;  ///< Of the end, only the time.
        double length = 0;
        std::string error;  ///< Nothing follows one.
    };

    explicit VideoStream(std::filesystem::path file);

    /// The next item, which is the caller's until Pop or Seek. Without `wait` it is null if it is not ready.
    const Item* Peek(bool wait);
    void Pop();
    void Seek(double seconds);

private:
    void Run(const std::stop_token& stop, const std::filesystem::path& file);
    void Decode(const std::stop_token& stop, VideoDecoder& decoder);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::array<Item, 16> _ring;
    size_t _ahead = 4;  ///< How much of the ring it fills.
    size_t _taken = 0;
    size_t _made = 0;
    std::optional<double> _seek;
    std::optional<Item> _failure;
    std::jthread _thread;
};

}
