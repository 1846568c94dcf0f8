/*
 * Sends each request to one of two slots, loop or sting, by the flag on its track, and keeps one
 * waiting loop while a sting plays. The players are children of this object and do their own
 * fading. OnFrame waits for the sting to finish, then either starts the waiting loop or brings the
 * silenced one back. A slot is emptied before its old player has faded out, so more players can
 * exist than the two slots show.
 */
#include "game/audio/music/MusicSystem.h"

namespace qel {
namespace {

constexpr float kStingFade = 1;

void FadeToStop(Ref<MusicPlayer>& player, float fadeTime)
{
    // The slot is cleared first and can take a new player at once. The old one fades on its own
    // and then destroys its object.
    if (player)
        std::exchange(player, nullptr)->FadeToStop(fadeTime);
}

}

void MusicSystem::Describe(TypeBuilder<MusicSystem>& type)
{
    type.Field("_sourceTemplate", &MusicSystem::_sourceTemplate).Field("_musicData", &MusicSystem::_musicData);
}

void MusicSystem::OnDestroy()
{
    // A newer system may have taken the place in OnCreate, and must not be cleared by the end of
    // an older one.
    if (instance() == this)
        *_instance = nullptr;
}

void MusicSystem::Play(std::string_view trackName, std::string_view variantName, float fadeTime)
{
    if (!_musicData)
        return Log::Error(*this, "Music data not assigned to Music System! Music will not play.");
    const MusicTrackGroupData::Track* track = _musicData->GetTrack(trackName);
    if (!track)
        return Log::Error(*this, "Failed to find track named '{}'", trackName);

    if (track->_isSting) {
        FadeToStop(_currentStingPlayer, kStingFade);
        _currentStingPlayer = StartMusicPlayer("Sting", trackName, variantName, fadeTime);
        // The loop is faded but not stopped, so it runs on silently and can return after the
        // sting.
        if (_currentMusicPlayer)
            _currentMusicPlayer->FadeOut(kStingFade);
    } else if (!_currentStingPlayer) {
        // This empties the slot before the new loop starts, so StartMusicPlayer finds no variant
        // to keep in step with and the loop starts without waiting for a bar.
        FadeToStop(_currentMusicPlayer, fadeTime);
        _currentMusicPlayer = StartMusicPlayer("Loop", trackName, variantName, fadeTime);
    } else {
        // There is room for one request. A later one replaces it.
        _nextMusicTrackName = trackName;
        _nextMusicTrackVariantName = variantName;
        _nextMusicTrackFadeTime = fadeTime;
    }
}

void MusicSystem::StopMusicPlayer(float fadeTime)
{
    // A sting and a waiting loop are left alone.
    FadeToStop(_currentMusicPlayer, fadeTime);
}

void MusicSystem::Reset()
{
    // The children are searched because players that are fading out are no longer in either slot.
    for (Object& child : object().children())
        if (child.GetComponent<MusicPlayer>())
            child.Destroy();
    _currentMusicPlayer = nullptr;
    _currentStingPlayer = nullptr;
    _nextMusicTrackName.clear();
}

MusicPlayer* MusicSystem::StartMusicPlayer(std::string objName, std::string_view trackName,
                                           std::string_view variantName, float fadeTime)
{
    Object& holder = Object::Create(std::move(objName));
    holder.transform().SetParent(&transform());
    auto& player = holder.AddComponent<MusicPlayer>();

    const MusicTrackGroupData::Track* track = _musicData ? _musicData->GetTrack(trackName) : nullptr;
    if (!track) {
        Log::Error(*this, "Can't find track named {}!", trackName);
        return nullptr;
    }
    player._sourceTemplate = _sourceTemplate;
    const MusicTrackGroupData::Variant* sync = _currentMusicPlayer ? _currentMusicPlayer->currentVariant() : nullptr;
    // The pointer refers to the track but shares ownership of the whole group, which keeps the
    // track alive as long as the player holds it.
    player.Play({_musicData, track}, variantName, fadeTime, sync);
    return &player;
}

void MusicSystem::OnFrame()
{
    if (!_currentStingPlayer || !_currentStingPlayer->isFinished())
        return;
    if (!_nextMusicTrackName.empty()) {
        // The old loop is already silent under the sting, so it goes without a fade.
        if (_currentMusicPlayer)
            std::exchange(_currentMusicPlayer, nullptr)->object().Destroy();
        _currentMusicPlayer =
            StartMusicPlayer("Loop", _nextMusicTrackName, _nextMusicTrackVariantName, _nextMusicTrackFadeTime);
        _nextMusicTrackName.clear();
    } else if (_currentMusicPlayer) {
        _currentMusicPlayer->FadeIn(kStingFade);
    }
    std::exchange(_currentStingPlayer, nullptr)->object().Destroy();
}

}
