#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

#include <filesystem>

namespace qel {

class Material;
class VideoPlayer;

/// Shows a video from the folder "Video" of the streaming assets on the materials of its outputs.
///
/// It owns an engine player on its own object, and counts the pictures that it decodes: preparing has really finished
/// from the second on. Callers set `videoFile`, then `loop`, then Play. A missing or damaged video is logged and
/// counts as stopped.
class VaskVideoPlayer final : public Component {
public:
    enum class PlayState { Play = 0, Stop = 1 };

    /// A material that shows the video, and the names of its values.
    struct Output {
        static void Describe(TypeBuilder<Output>& type);

        std::shared_ptr<Material> _materialTarget;
        std::string _rgbProperty = "_VideoRGB";
        std::string _lumaProperty = "_VideoLuma";      ///< Resolved, but given no texture.
        std::string _chromaProperty = "_VideoChroma";  ///< Resolved, but given no texture.
        PropertyId _rgbId;
        PropertyId _lumaId;
        PropertyId _chromaId;
    };

    static void Describe(TypeBuilder<VaskVideoPlayer>& type);

    /// Pause or Resume every player that is playing. A paused one still counts as playing.
    static void PauseAll();
    static void ResumeAll();

    /// Without folder or extension. Setting it opens that video in a new engine player.
    const std::string& videoFile() const { return _videoFilename; }
    void setVideoFile(std::string name);

    bool loop() const { return _loop; }
    void setLoop(bool loop);

    PlayState state() const { return _playing ? PlayState::Play : PlayState::Stop; }

    /// Where the file of this name is looked for.
    static std::filesystem::path PathOf(const std::string& name);

    /// From the start if it was already playing.
    void Play();

    /// Before preparing has finished, it waits for that, so that the stop is not lost to the first pictures.
    void Stop();

    void Pause();
    void Resume();

    void InitPlayer();
    void DestroyPlayer();
    void RefreshPlayer();

    void CropVideo() {}
    void OnMovieEvent(int) {}

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowError(const std::string& message);
    void OnFrameReady();
    Routine DelayedStop();

    static inline PerRun<std::vector<Ref<VaskVideoPlayer>>> _allVideoPlayer;

    std::string _videoFilename;
    bool _playOnAwake = false;
    std::vector<Output> _output;
    bool _loop = true;

    Ref<VideoPlayer> _player;
    bool _playing = false;
    int _frameReadyCount = 0;
    bool _finishedPreparing = false;
};

}
