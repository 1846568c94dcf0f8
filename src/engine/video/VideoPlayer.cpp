/*
 * Runs a playback clock and copies the pictures that have come due from a background stream into a
 * texture. Prepare takes a parked stream or opens a new one, and Wake hooks Update into the
 * simulation phase. Update moves the clock, lets CatchUp take the due items and then raises the
 * events. The clock waits while `_awaitsPicture` is set, so slow opening or seeking skips nothing.
 * Close parks the stream for the next player that wants the same file.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/system/PerRun.h"
#include "engine/video/VideoStream.h"

#include <algorithm>

namespace qel {
namespace {

constexpr float kFastest = 10;
constexpr size_t kMostParked = 4;

/// Which file, as it was when it was opened.
struct FileState {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
    uintmax_t size = 0;

    // Time and size count too, so a file rewritten under the same path does not match its old
    // stream.
    bool operator==(const FileState&) const = default;
};

FileState StateOf(std::filesystem::path path)
{
    std::error_code ignored;
    // A missing file does not throw here. The stream reports it later as an error item.
    const auto written = last_write_time(path, ignored);
    const auto size = file_size(path, ignored);
    return {std::move(path), written, size};
}

/// Videos closed lately, wound back to their start. A screen often goes back and forth between a few, and one that
/// is opened again need not wait for its file to be read and its first picture decoded.
struct Parked {
    FileState file;
    std::unique_ptr<VideoStream> stream;
};

PerRun<std::vector<Parked>> parked;

}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type)
{
    type.Field("url", &VideoPlayer::_url)
        .Field("loop", &VideoPlayer::loop)
        .Field("speed", &VideoPlayer::speed)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setUrl(std::string url)
{
    Close();
    _url = std::move(url);
}

void VideoPlayer::Prepare()
{
    if (_stream)
        return;
    const FileState file = StateOf(Engine::Get().StreamingAsset(_url));
    if (const auto found = std::ranges::find(*parked, file, &Parked::file); found != parked->end()) {
        // It was wound back when it was parked, so it needs no seek.
        _stream = std::move(found->stream);
        parked->erase(found);
    } else {
        _stream = std::make_unique<VideoStream>(file.path);
    }
    _file = file.path;
    _awaitsPicture = true;
    Wake();
}

void VideoPlayer::Play()
{
    Prepare();
    _isPlaying = true;
    Wake();
}

void VideoPlayer::Stop()
{
    _isPlaying = false;
    // Close sets the time to zero, so any other time means that there is a stream. At zero a seek
    // would only throw away what is decoded ahead.
    if (std::exchange(_time, 0) != 0)
        _stream->Seek(0);
}

void VideoPlayer::setTime(double seconds)
{
    Prepare();
    // Written this way round, it turns NaN into zero as well.
    _time = seconds > 0 ? seconds : 0;
    _stream->Seek(_time);
    _awaitsPicture = true;
    Wake();
}

void VideoPlayer::Wake()
{
    if (!std::exchange(_isAwake, true))
        Engine::Get().during(Phase::Simulation).Add(this, &VideoPlayer::Update);
}

void VideoPlayer::Update()
{
    // Once idle or switched off it unhooks itself. The flag must be cleared, or the next Wake
    // would not add it again.
    if (!isActiveAndEnabled() || !(_isPlaying || _awaitsPicture)) {
        _isAwake = false;
        return Engine::Get().during(Phase::Simulation).RemoveAll(this);
    }

    if (!_awaitsPicture && speed > 0)
        _time += Time::unscaledDelta() * std::min(speed, kFastest);
    if (!CatchUp())
        return;
    if (!std::exchange(_isPrepared, true))
        prepared.Raise();
    frameReady.Raise();
}

bool VideoPlayer::CatchUp()
{
    using Kind = VideoStream::Item::Kind;
    bool hasShown = false;
    while (_isPlaying || _awaitsPicture) {
        const VideoStream::Item* item = _stream->Peek(Engine::Get().options().waitsForBackgroundWork());
        if (item && item->kind == Kind::Error) {
            // Fail takes its own copy of the message, because the item goes with the stream.
            Fail(item->error);
            return false;
        }
        // At time 1.0, pictures due at 0.96 and 1.00 are both taken and the last one stays, while
        // 1.04 waits. After opening or seeking, the first picture is taken whatever its time.
        if (!item || (!_awaitsPicture && item->frame.time > _time))
            break;

        if (item->kind == Kind::Picture) {
            Show(item->frame);
            if (std::exchange(_awaitsPicture, false))
                _time = std::min(_time, item->length);
            hasShown = true;
        } else {
            // The end is due at the video's length. A loop keeps the overrun: 10.3 in a video of
            // 10 seconds goes on at 0.3.
            _time = loop && !_awaitsPicture ? std::fmod(_time, item->length) : 0;
            _isPlaying = _isPlaying && loop;
        }
        // The item must be used up before this, since the decoding thread may then overwrite it.
        _stream->Pop();
    }
    return hasShown;
}

void VideoPlayer::Show(const VideoFrame& frame)
{
    const Texture::Layout layout{frame.width, frame.height};
    if (!_texture)
        _texture = std::make_shared<Texture>(layout);
    std::ranges::copy(frame.pixels,
                      (_texture->layout() == layout ? _texture->Edit() : _texture->Reset(layout)).begin());
}

void VideoPlayer::Fail(std::string message)
{
    // Dropped first, so that Close does not park a stream that has failed.
    _stream.reset();
    Close();
    if (!errorReceived.hasHandlers())
        Log::Error(*this, "{}", message);
    errorReceived.Raise(message);
}

void VideoPlayer::Close()
{
    if (_stream) {
        _stream->Seek(0);
        parked->push_back({StateOf(_file), std::move(_stream)});
        // Streams are added at the back, so the front one has been parked longest.
        if (parked->size() > kMostParked)
            parked->erase(parked->begin());
    }
    _texture.reset();
    _time = 0;
    _isPrepared = _isPlaying = _awaitsPicture = false;
}

}
