#pragma once

#include "engine/scene/Component.h"

namespace qel {

class PlayableGraph;
class TimelineAsset;
class Track;

using TimelinePtr = std::shared_ptr<TimelineAsset>;

/// What a director does at the end of its timeline.
enum class DirectorWrapMode {
    Stop,
    Hold,  ///< It goes on playing, with its time equal to its duration.
    Loop,
};

enum class DirectorUpdateMode {
    GameTime,
    UnscaledTime,
    Manual,  ///< Nothing happens but by Evaluate.
};

/// Plays a timeline in a scene.
///
///     "PlayableDirector": { "timeline": "harbour/Arrival", "playOnEnable": true, "wrapMode": "Hold",
///                           "references": { "gate": "Quay/Gate", "bell": "Tower:AudioSource#2" } }
///
/// While it is disabled it stands still. When its object is deactivated it stops, without raising `stopped`.
class PlayableDirector final : public Component {
public:
    static void Describe(TypeBuilder<PlayableDirector>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// Builds the graph at once if there is none, and plays from the present time. Nothing without a timeline.
    void Play();

    /// Plays that timeline from its start.
    void Play(TimelinePtr timeline);
    void Play(TimelinePtr timeline, DirectorWrapMode wrapMode);

    /// Neither does anything to a director that is stopped.
    void Pause();
    void Resume();

    /// Destroys the graph, sets the time to 0 and, if it was playing or paused, raises `stopped`.
    void Stop();

    /// Poses the scene for the present time, after moving on by `step` seconds, and builds the graph if need be.
    /// Called from one of its own clips, it takes effect when the others have had their turn.
    void Evaluate(double step = 0);

    /// Gives every clip a new behaviour. The time and the state stay.
    void RebuildGraph();

    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }

    /// In seconds. The next frame of playback is evaluated exactly at a time that was set.
    double time() const { return _time; }
    void setTime(double seconds);
    double duration() const;

    /// It never runs backwards.
    double speed() const { return _speed; }
    void setSpeed(double speed) { _speed = speed; }

    /// Setting it stops the director, without raising `stopped`.
    const TimelinePtr& timeline() const { return _timeline; }
    void setTimeline(TimelinePtr timeline);

    DirectorWrapMode wrapMode() const { return _wrapMode; }
    void setWrapMode(DirectorWrapMode mode) { _wrapMode = mode; }

    DirectorUpdateMode updateMode() const { return _updateMode; }
    void setUpdateMode(DirectorUpdateMode mode);

    /// The table that a SceneReference is looked up in. Null for a name that stands for nothing.
    Tracked* Reference(std::string_view name) const;
    bool HasReference(std::string_view name) const { return _references.contains(name); }

    /// Gives an animation or activation track of the present timeline another target, from the next graph on.
    void Bind(const Track& track, Object& target);
    Object* BindingOf(const Track& track) const;

    Event<PlayableDirector&> stopped;

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Halt(); }
    void OnFieldsChanged() override { Reschedule(); }

private:
    friend class Directors;

    enum class State { Stopped, Playing, Paused };

    void Update();
    void Advance(double step);
    void Run(bool isPlayback);
    bool EnsureGraph();
    void Halt();
    void Reschedule();
    bool isAdvancing() const;

    TimelinePtr _timeline;
    std::map<std::string, Ref<Tracked>, std::less<>> _references;
    DirectorWrapMode _wrapMode = DirectorWrapMode::Stop;
    DirectorUpdateMode _updateMode = DirectorUpdateMode::GameTime;
    double _speed = 1;
    bool _playOnEnable = false;

    std::vector<std::pair<const Track*, Ref<Object>>> _bindings;
    std::shared_ptr<PlayableGraph> _graph;
    State _state = State::Stopped;
    double _time = 0;
    bool _hasJumped = true;  ///< Playback has yet to see `_time`.
    bool _isHolding = false;
    bool _owesEvaluation = false;
    bool _isScheduled = false;
};

}
