#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class VideoPlayerBehaviour;
class VaskVideoPlayer;

/// Plays or stops a video player as the clip begins.
struct VideoPlayerAsset final : TimelineAssetBase<VideoPlayerBehaviour> {
    enum class Action { Play, Stop };

    static void Describe(TypeBuilder<VideoPlayerAsset>& type);

    void Check() const override;

    SceneReference<VaskVideoPlayer> _player;
    Action _action = Action::Play;
    std::string _videoName;  ///< Empty keeps the player's own video.
    bool _loop = false;
};

class VideoPlayerBehaviour final : public TimelineBehaviour<VideoPlayerAsset> {
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;

    Ref<VaskVideoPlayer> _player;
    VideoPlayerAsset::Action _action = VideoPlayerAsset::Action::Play;
    std::string _videoName;
    bool _loop = false;
};

}
