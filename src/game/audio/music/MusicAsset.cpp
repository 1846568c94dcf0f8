/*
 * Entering a timeline clip passes its settings to the running MusicSystem in a fixed order: start
 * a track, stop the loop, then fade parts in and out. All of these use the same one-second fade.
 * Check looks up the track and variant names in the music asset, so a misspelt name fails there
 * and not as a logged error during play.
 */
#include "game/audio/music/MusicAsset.h"

#include "engine/data/Assets.h"
#include "engine/system/Random.h"
#include "game/audio/music/MusicSystem.h"

namespace qel {
namespace {

constexpr float kClipFade = 1;

}

void MusicAsset::Describe(TypeBuilder<MusicAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_startTrack", &MusicAsset::_startTrack)
        .Field("_trackName", &MusicAsset::_trackName)
        .Field("_variantName", &MusicAsset::_variantName)
        .Field("_stopMusic", &MusicAsset::_stopMusic)
        .Field("_enablePart", &MusicAsset::_enablePart)
        .Field("_disablePart", &MusicAsset::_disablePart);
}

void MusicAsset::Check() const
{
    if (!_startTrack)
        return;
    // The shipped game has its music in one place.
    const auto music = Assets::Load<MusicTrackGroupData>("common/audio/Music");
    const MusicTrackGroupData::Track* track = music->GetTrack(_trackName);
    if (!track)
        throw ContentError(fmt::format("there is no music track \"{}\"", _trackName));
    // The list is split as it is on entry, so each name that the random choice can land on is
    // looked up.
    for (const std::string_view name : Split(_variantName, ','))
        if (!track->GetVariant(name))
            throw ContentError(fmt::format("track \"{}\" has no variant \"{}\"", _trackName, name));
}

void MusicBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    MusicSystem* music = MusicSystem::instance();
    if (!music)
        return;
    const MusicAsset& clip = asset();
    if (clip._startTrack) {
        std::string_view variant = clip._variantName;
        if (variant.find(',') != variant.npos) {
            const std::vector<std::string_view> names = Split(variant, ',');
            variant = names[size_t(Random::Range(0, int(names.size())))];
        }
        music->Play(clip._trackName, variant, kClipFade);
    }
    if (clip._stopMusic)
        music->StopMusicPlayer(kClipFade);
    // The player is asked for again at each entry and may be null. After a stop there is none, so
    // both part lists do nothing. If the track was only queued behind a sting, the fades act on
    // the loop that was already there.
    for (const std::string& entry : clip._enablePart)
        if (MusicPlayer* loop = music->currentPlayer())
            loop->FadeInPart(entry, kClipFade);
    for (const std::string& entry : clip._disablePart)
        if (MusicPlayer* loop = music->currentPlayer())
            loop->FadeOutPart(entry, kClipFade);
}

}
