/*
 * Starts or stops a video player once, as its clip is entered. Nothing is done on exit, so a video
 * that was started is not stopped by the clip's end.
 */
#include "game/scripting/presentation/VideoPlayerAsset.h"

#include "engine/data/ContentError.h"
#include "game/effects/video/VaskVideoPlayer.h"

#include <filesystem>

namespace qel {

void VideoPlayerAsset::Describe(TypeBuilder<VideoPlayerAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_player", &VideoPlayerAsset::_player)
        .Field("_action", &VideoPlayerAsset::_action)
        .Field("_videoName", &VideoPlayerAsset::_videoName)
        .Field("_loop", &VideoPlayerAsset::_loop);
}

void VideoPlayerAsset::Check() const
{
    // Only a clip that plays a named video needs a file. Stop clips and clips with an empty name
    // pass unchecked.
    if (_action == Action::Play && !_videoName.empty() && !is_regular_file(VaskVideoPlayer::PathOf(_videoName)))
        throw ContentError(fmt::format("there is no video \"{}\" in the streaming assets", _videoName));
}

void VideoPlayerBehaviour::OnInitialize()
{
    const VideoPlayerAsset& authored = asset();
    _player = Resolve(authored._player);
    _action = authored._action;
    _videoName = authored._videoName;
    _loop = authored._loop;
}

void VideoPlayerBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (!_player)
        return;
    if (_action == VideoPlayerAsset::Action::Stop)
        return _player->Stop();
    // The file and the loop flag are set before Play, so that playback begins with both in place.
    if (!_videoName.empty())
        _player->setVideoFile(_videoName);
    _player->setLoop(_loop);
    _player->Play();
}

}
