#pragma once

#include "engine/sound/AudioSource.h"
#include "engine/timeline/SceneReference.h"
#include "engine/timeline/Track.h"

namespace qel {

/// A sound on a timeline. It lasts as long as its recording unless it is given a duration.
class AudioPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<AudioPlayableAsset>& type);

    AudioClipPtr clip;
    bool loop = false;

    double defaultDuration() const override { return clip->length(); }
    void OnLoaded() override;
};

/// Plays its clips on its "target", or else on the source beside the director. Each cuts off the one before it.
/// The sound follows the director's pauses and jumps but not its speed, and a manual evaluation is silent.
class AudioTrack final : public Track {
public:
    static void Describe(TypeBuilder<AudioTrack>& type);

    PlayableBehaviourPtr CreateTrackMixer(PlayableDirector& director) override;
    void CheckOn(const PlayableDirector& director) const override;
    void OnLoaded() override { Arrange(_assets); }

private:
    SceneReference<AudioSource> _target;
    std::vector<std::shared_ptr<AudioPlayableAsset>> _assets;
};

}
