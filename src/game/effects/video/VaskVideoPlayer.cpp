/*
 * Wraps an engine video player and puts its picture on a list of materials. InitPlayer creates the
 * engine player and connects its events, Play starts it, and OnFrame hands its texture to the
 * outputs once it is prepared. Two flags carry the state: _playing is what callers see, and
 * _finishedPreparing, set by counting decoded pictures, decides whether Stop acts at once or
 * through a routine. Living players are also kept in a shared list, so that all can be paused and
 * resumed together.
 */
#include "game/effects/video/VaskVideoPlayer.h"

#include "engine/Engine.h"
#include "engine/data/ContentError.h"
#include "engine/render/Material.h"
#include "engine/video/VideoPlayer.h"

namespace qel {
namespace {

constexpr std::string_view kFolder = "Video";
constexpr std::string_view kExtension = ".mp4";

constexpr PropertyId kScale = "_VideoScale";
constexpr std::string_view kChromaLuma = "VIDEO_CHROMA_LUMA";

std::string UrlOf(const std::string& name)
{
    return fmt::format("{}/{}{}", kFolder, name, kExtension);
}

}

void VaskVideoPlayer::Output::Describe(TypeBuilder<Output>& type)
{
    type.Field("_materialTarget", &Output::_materialTarget)
        .Field("_rgbProperty", &Output::_rgbProperty)
        .Field("_lumaProperty", &Output::_lumaProperty)
        .Field("_chromaProperty", &Output::_chromaProperty);
}

void VaskVideoPlayer::Describe(TypeBuilder<VaskVideoPlayer>& type)
{
    using T = VaskVideoPlayer;
    type.Field("_videoFilename", &T::_videoFilename)
        .Field("_playOnAwake", &T::_playOnAwake)
        .Field("_output", &T::_output)
        .Field("_loop", &T::_loop)
        .Operation("Play", &T::Play)
        .Operation("Stop", &T::Stop)
        .Operation("Pause", &T::Pause)
        .Operation("Resume", &T::Resume);
}

std::filesystem::path VaskVideoPlayer::PathOf(const std::string& name)
{
    return Engine::Get().StreamingAsset(UrlOf(name));
}

void VaskVideoPlayer::Check() const
{
    // An empty name passes, because the video may be set while the game runs.
    if (!_videoFilename.empty() && !is_regular_file(PathOf(_videoFilename)))
        throw ContentError(fmt::format("there is no video \"{}\" in the streaming assets", UrlOf(_videoFilename)));
    for (const Output& output : _output)
        if (!output._materialTarget)
            throw ContentError("each output needs a \"_materialTarget\"");
}

void VaskVideoPlayer::PauseAll()
{
    for (const Ref<VaskVideoPlayer>& player : *_allVideoPlayer)
        if (player && player->_playing)
            player->Pause();
}

void VaskVideoPlayer::ResumeAll()
{
    for (const Ref<VaskVideoPlayer>& player : *_allVideoPlayer)
        if (player && player->_playing)
            player->Resume();
}

void VaskVideoPlayer::setVideoFile(std::string name)
{
    _videoFilename = std::move(name);
    RefreshPlayer();
}

void VaskVideoPlayer::setLoop(bool loop)
{
    _loop = loop;
    // Without an engine player the value just waits in _loop until InitPlayer copies it.
    if (_player)
        _player->loop = loop;
}

void VaskVideoPlayer::InitPlayer()
{
    VideoPlayer& player = object().AddComponent<VideoPlayer>();
    _player = player;
    // Connected before Prepare, so that an error or a first picture from it is not missed.
    player.errorReceived.Add(this, &VaskVideoPlayer::ShowError);

    const std::filesystem::path path = PathOf(_videoFilename);
    player.setUrl(UrlOf(_videoFilename));
    Log::Info(*this, "Loading video player, url = {0}", path.string());

    player.loop = _loop;
    player.frameReady.Add(this, &VaskVideoPlayer::OnFrameReady);

    // A player may be given its video later; until then there is nothing to open.
    if (is_regular_file(path))
        player.Prepare();
    else if (!_videoFilename.empty())
        Log::Error(*this, "Cannot open video file {}", path.string());

    // The names are resolved once, so OnFrame need not look them up. A name changed later counts
    // only after the next InitPlayer.
    for (Output& output : _output) {
        output._rgbId = output._rgbProperty;
        output._lumaId = output._lumaProperty;
        output._chromaId = output._chromaProperty;
    }
}

void VaskVideoPlayer::DestroyPlayer()
{
    if (_player)
        _player->Destroy();
    _player = nullptr;
}

void VaskVideoPlayer::RefreshPlayer()
{
    // The old engine player goes first, since InitPlayer adds a new one without looking for
    // another.
    DestroyPlayer();
    InitPlayer();
}

void VaskVideoPlayer::ShowError(const std::string& message)
{
    Log::Info(*this, "VideoPlayer error: {0}", message);
    // The engine player has closed the video: it is not playing, and will prepare anew if it is played again.
    _playing = false;
    _frameReadyCount = 0;
    _finishedPreparing = false;
}

void VaskVideoPlayer::OnFrameReady()
{
    ++_frameReadyCount;
    // The first picture makes the count 1 and leaves this false; the second makes it 2 and sets
    // it.
    _finishedPreparing = _frameReadyCount > 1;
}

void VaskVideoPlayer::Play()
{
    if (!_player)
        InitPlayer();
    // Only a player that has really finished preparing is rewound. One that is still bringing up
    // its first pictures is left to carry on.
    if (_player->isPlaying() && _finishedPreparing) {
        _player->Stop();
        _player->setTime(0);
    }
    _player->Play();
    _playing = true;
}

void VaskVideoPlayer::Stop()
{
    // The routine takes over here, and _playing stays true until it has stopped the player.
    if (!_finishedPreparing) {
        StartRoutine(DelayedStop());
        return;
    }
    if (_player)
        _player->Stop();
    _playing = false;
}

Routine VaskVideoPlayer::DelayedStop()
{
    // Only a player that is playing brings up more pictures. One that has failed, ended or was never started would
    // keep the stop waiting for ever, and catch a later Play with it.
    while (!_finishedPreparing && _player && _player->isPlaying())
        co_await NextFrame();
    if (_player)
        _player->Stop();
    // Counting starts again from zero, so after the next Play two new pictures are needed before
    // Stop acts at once.
    _frameReadyCount = 0;
    _finishedPreparing = false;
    _playing = false;
}

void VaskVideoPlayer::Pause()
{
    // Only the speed changes. _playing stays set, which is how ResumeAll finds the paused players
    // again.
    if (_player)
        _player->speed = 0;
}

void VaskVideoPlayer::Resume()
{
    if (_player)
        _player->speed = 1;
}

void VaskVideoPlayer::OnFirstFrame()
{
    // PauseAll and ResumeAll reach a player only from here on.
    _allVideoPlayer->emplace_back(*this);
    // An earlier Play or setVideoFile may have made the engine player already.
    if (!_player)
        InitPlayer();
    if (_playOnAwake)
        Play();
}

void VaskVideoPlayer::OnFrame()
{
    // Until the video is prepared, the materials keep whatever they showed before.
    if (!_player || !_player->isPrepared())
        return;

    for (const Output& output : _output) {
        if (!output._materialTarget)
            continue;
        // The picture is handed over as a single texture, so the variant with separate luma and
        // chroma is turned off.
        output._materialTarget->SetKeyword(kChromaLuma, false);
        output._materialTarget->SetVector(kScale, PropertyBlock::kUntiled);
        output._materialTarget->SetTexture(output._rgbId, _player->texture());
    }
    // A video that does not loop ends by itself; this carries its end over to state().
    if (_playing && !_player->isPlaying())
        _playing = false;
}

void VaskVideoPlayer::OnDestroy()
{
    DestroyPlayer();
    std::erase(*_allVideoPlayer, Ref(*this));
    std::erase(*_allVideoPlayer, Ref<VaskVideoPlayer>());
}

}
