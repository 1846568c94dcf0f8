/*
 * Makes a timeline's behaviours and gives them their callbacks in a fixed order, each track's
 * mixer before its clips. An evaluation first pauses what the play head has left, on all tracks,
 * and then starts and prepares what it is in. Nodes are added only during construction, so
 * callbacks that come back into the graph do not disturb the loops.
 */
#include "engine/timeline/PlayableGraph.h"

#include "engine/system/Failures.h"
#include "engine/timeline/PlayableDirector.h"

namespace qel {

// The timeline is held as long as the graph, because nodes keep pointers to its clips.
PlayableGraph::PlayableGraph(PlayableDirector& director, TimelinePtr timeline)
    : _director(director), _timeline(std::move(timeline))
{
    for (const std::shared_ptr<Track>& track : _timeline->tracks()) {
        Add(nullptr, [&] { return track->CreateTrackMixer(director); });
        for (const TimelineClip& clip : track->clips())
            Add(&clip, [&] { return clip.asset->CreatePlayable(director); });
    }
}

void PlayableGraph::Add(const TimelineClip* clip, FunctionRef<PlayableBehaviourPtr()> create)
{
    Call([&] {
        if (PlayableBehaviourPtr behaviour = create())
            _nodes.push_back({std::move(behaviour), clip});
    });
}

void PlayableGraph::Evaluate(double time, bool isPlayback, bool hasJumped)
{
    _evaluating = true;
    for (Node& node : _nodes)
        if (!node.Covers(time))
            Pause(node);

    for (Node& node : _nodes) {
        if (_destroyed || !node.Covers(time))
            continue;
        // At time 3.5 a clip from 2 to 5 is given time 1.5 and duration 3.
        const PlayableFrame frame{_director, node.clip ? time - node.clip->start : time,
                                  node.clip ? node.clip->duration : _timeline->duration(), isPlayback, hasJumped};
        if (isPlayback && !std::exchange(node.isPlaying, true))
            Call([&] { node.behaviour->OnBehaviourPlay(frame); });
        if (!_destroyed)
            Call([&] { node.behaviour->PrepareFrame(frame); });
    }
    _evaluating = false;
}

void PlayableGraph::Pause()
{
    for (Node& node : _nodes)
        Pause(node);
}

void PlayableGraph::Pause(Node& node)
{
    // The flag is cleared before the call, so a callback that pauses the graph again is not called
    // twice.
    if (std::exchange(node.isPlaying, false))
        Call([&] { node.behaviour->OnBehaviourPause(); });
}

void PlayableGraph::Destroy()
{
    // Set first, so that an evaluation still under way gives no more turns.
    _destroyed = true;
    Pause();
    for (Node& node : _nodes)
        Call([&] { node.behaviour->OnPlayableDestroy(); });
}

void PlayableGraph::Call(FunctionRef<void()> callback) const
{
    Guarded(_director.handle(), callback);
}

}
