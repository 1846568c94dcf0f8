#pragma once

#include "engine/data/Describe.h"

namespace qel {

class PlayableAsset;
class PlayableDirector;

/// Where a clip lies on its timeline, in seconds.
struct TimelineClip {
    double start = 0;
    double duration = 0;
    Ref<PlayableAsset> asset;

    double end() const { return start + duration; }
    bool Contains(double time) const { return start <= time && time < end(); }
};

/// One evaluation of a timeline, as a behaviour sees it.
struct PlayableFrame {
    PlayableDirector& director;
    double time;      ///< Since its clip's start. It stays as it is when an earlier callback moves the director.
    double duration;  ///< Of its clip. A track's mixer has the whole timeline for its clip.
    bool isPlayback;  ///< False in a manual evaluation, which should do no more than pose the scene.
    bool hasJumped;   ///< The play head was put here, rather than running here.
};

/// What a clip, or a track as a whole, does for one director. It is made anew for each graph, and whoever holds it may
/// keep it for longer. Any of its callbacks may pause, seek, evaluate or stop the director.
class PlayableBehaviour : public Tracked, public std::enable_shared_from_this<PlayableBehaviour> {
public:
    /// Playback has come into its clip, or goes on there after a pause. Never in a manual evaluation.
    virtual void OnBehaviourPlay(const PlayableFrame&) {}

    /// Each evaluation that finds the play head in its clip.
    virtual void PrepareFrame(const PlayableFrame&) {}

    /// Once after each OnBehaviourPlay: the play head has left its clip, or the director no longer plays.
    virtual void OnBehaviourPause() {}

    /// Its graph is being destroyed.
    virtual void OnPlayableDestroy() {}
};

using PlayableBehaviourPtr = std::shared_ptr<PlayableBehaviour>;

/// A kind of clip, with its authored fields. Every director that plays the timeline shares it.
///
/// Beside those fields it is written with a "start", or else follows the clip before it, and with a "duration".
class PlayableAsset : public Asset, public Tracked {
public:
    static void Describe(TypeBuilder<PlayableAsset>& type);

    std::string DebugName() const override { return name(); }

    /// Called for each graph, after its track has made its mixer. Null for a clip that does nothing by itself.
    virtual PlayableBehaviourPtr CreatePlayable(PlayableDirector&) { return nullptr; }

    /// In seconds, for a clip that is given none.
    virtual double defaultDuration() const { return 1; }

    /// As Component::Check, for each director that is authored with its timeline.
    virtual void CheckOn(const PlayableDirector&) const {}

private:
    friend class Track;

    std::optional<double> _authoredStart;
    std::optional<double> _authoredDuration;
};

}
