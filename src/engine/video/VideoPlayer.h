#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace qel {

class Texture;
class VideoStream;
struct VideoFrame;

/// Plays the pictures of an mp4 file into a texture, in unscaled time. Its events come after the late hooks.
/// While it is switched off it holds still.
class VideoPlayer final : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Engine;
    static void Describe(TypeBuilder<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    bool loop = false;
    float speed = 1;  ///< At zero it holds its picture, and still counts as playing.

    /// The file's path. A relative one is counted from the streaming assets (Engine::StreamingAsset). Setting it closes
    /// the old video.
    const std::string& url() const { return _url; }
    void setUrl(std::string url);

    /// Opens the file in the background. It is prepared once its first picture is in the texture.
    void Prepare();
    bool isPrepared() const { return _isPrepared; }

    /// From its present time. It prepares first if it has to.
    void Play();

    /// Winds back to the start. It stays prepared, and keeps the picture that it had.
    void Stop();

    /// From Play until Stop, the end or an error.
    bool isPlaying() const { return _isPlaying; }

    /// Setting it brings up the picture of that time, whether or not it plays.
    double time() const { return _time; }
    void setTime(double seconds);

    /// Null until it is prepared.
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    Event<> prepared;

    /// A new picture is in the texture. Pictures that a slow frame skips are not announced.
    Event<> frameReady;

    /// The video has been closed. If nobody listens, the message is logged.
    Event<const std::string&> errorReceived;

    void OnEnable() override { Wake(); }
    void OnDestroy() override { Close(); }

private:
    void Wake();
    void Update();
    void Show(const VideoFrame& frame);
    void Close();
    void Fail(std::string message);

    /// Takes all that is due from the stream, and says whether there was a picture.
    bool CatchUp();

    std::string _url;
    std::filesystem::path _file;  ///< That the stream reads.
    std::unique_ptr<VideoStream> _stream;
    std::shared_ptr<Texture> _texture;
    double _time = 0;
    bool _isPrepared = false;
    bool _isPlaying = false;
    bool _awaitsPicture = false;  ///< Time stands still until the first one after opening or seeking has come.
    bool _isAwake = false;
};

}
