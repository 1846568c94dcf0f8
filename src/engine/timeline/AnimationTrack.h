#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/timeline/SceneReference.h"
#include "engine/timeline/Track.h"

namespace qel {

/// An animation clip on a timeline. It lasts for one pass unless it is given a duration.
class AnimationPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<AnimationPlayableAsset>& type);

    AnimationClipPtr clip;
    double speed = 1;

    double defaultDuration() const override;
    void OnLoaded() override;
};

/// Animates its "target", or else the director's own object. Clips that overlap fade into each other.
///
/// A property keeps the value that its last clip left, and until its first clip has that one's first value, so the pose
/// depends on the time alone. With "hold": false a property outside its clips is as the graph found it, which suits a
/// branch of a script that may be jumped over.
class AnimationTrack final : public Track {
public:
    static void Describe(TypeBuilder<AnimationTrack>& type);

    PlayableBehaviourPtr CreateTrackMixer(PlayableDirector& director) override;
    void CheckOn(const PlayableDirector& director) const override;
    void OnLoaded() override { Arrange(_assets); }

private:
    Object* TargetFor(const PlayableDirector& director) const;

    SceneReference<Object> _target;
    std::vector<std::shared_ptr<AnimationPlayableAsset>> _assets;
    bool _hold = true;
};

}
