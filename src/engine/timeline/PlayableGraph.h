#pragma once

#include "engine/timeline/TimelineAsset.h"

namespace qel {

/// The behaviours that one director has made of one timeline. Only the director talks to it, and holds on to it for
/// the length of each call, because a callback may destroy it.
class PlayableGraph {
public:
    PlayableGraph(PlayableDirector& director, TimelinePtr timeline);

    /// Every clip at `time` gets its turn, even if an earlier one pauses or moves the director: clips that start or
    /// end together must not depend on the order of their tracks.
    void Evaluate(double time, bool isPlayback, bool hasJumped);
    bool isEvaluating() const { return _evaluating; }

    /// Pauses every behaviour that is playing.
    void Pause();
    void Destroy();

private:
    struct Node {
        PlayableBehaviourPtr behaviour;
        const TimelineClip* clip;  ///< Null for a track's mixer.
        bool isPlaying = false;

        bool Covers(double time) const { return !clip || clip->Contains(time); }
    };

    void Add(const TimelineClip* clip, FunctionRef<PlayableBehaviourPtr()> create);
    void Pause(Node& node);
    void Call(FunctionRef<void()> callback) const;

    PlayableDirector& _director;
    TimelinePtr _timeline;
    std::vector<Node> _nodes;
    bool _evaluating = false;
    bool _destroyed = false;
};

}
