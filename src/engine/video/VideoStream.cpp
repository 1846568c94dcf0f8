#include "engine/video/VideoStream.h"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

/// How many pictures it decodes ahead: as many as fit in this many bytes, within the bounds. Headless, where the game
/// waits for each picture, a few more keep it from waiting whenever the decoding thread is held up.
constexpr size_t kAheadBytes = size_t(4) << 20;
constexpr size_t kFewestAhead = 4;

}

VideoStream::VideoStream(std::filesystem::path file)
    : _thread([this, file = std::move(file)](const std::stop_token& stop) { Run(stop, file); })
{}

const VideoStream::Item* VideoStream::Peek(bool wait)
{
    std::unique_lock lock(_mutex);
    if (wait)
        _changed.wait(lock, [&] { return _made > _taken || _failure; });
    return _made > _taken ? &_ring[_taken % _ring.size()] : _failure ? &*_failure : nullptr;
}

void VideoStream::Pop()
{
    const std::scoped_lock lock(_mutex);
    ++_taken;
    _changed.notify_all();
}

void VideoStream::Seek(double seconds)
{
    const std::scoped_lock lock(_mutex);
    _seek = seconds;
    _taken = _made;
    _changed.notify_all();
}

void VideoStream::Run(const std::stop_token& stop, const std::filesystem::path& file)
{
    try {
        VideoDecoder decoder(file);
        Decode(stop, decoder);
    } catch (const std::exception& error) {
        const std::scoped_lock lock(_mutex);
        _failure = Item{.kind = Item::Kind::Error, .error = error.what()};
        _changed.notify_all();
    }
}

void VideoStream::Decode(const std::stop_token& stop, VideoDecoder& decoder)
{
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [&] { return _made - _taken < _ahead; }) && !stop.stop_requested()) {
        const std::optional<double> seek = std::exchange(_seek, std::nullopt);
        Item& item = _ring[_made % _ring.size()];
        lock.unlock();

        if (seek)
            decoder.Seek(*seek);
        item.length = decoder.length();
        item.kind = decoder.Read(item.frame) ? Item::Kind::Picture : Item::Kind::End;
        if (item.kind == Item::Kind::End) {
            item.frame.time = decoder.length();
            decoder.Seek(0);
        }

        // If a seek came meanwhile, this is from before it.
        lock.lock();
        if (item.kind == Item::Kind::Picture)
            _ahead =
                std::clamp(kAheadBytes / std::max<size_t>(1, item.frame.pixels.size()), kFewestAhead, _ring.size());
        _made += !_seek;
        _changed.notify_all();
    }
}

}
