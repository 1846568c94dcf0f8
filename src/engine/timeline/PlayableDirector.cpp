/*
 * Runs a timeline's clock and passes each new time to the graph of behaviours. Update splits a
 * frame into steps, Advance moves the time and deals with the end, and Run evaluates the graph.
 * Since any callback may pause, seek or stop the director, these methods keep their own hold on
 * the graph and look at the state again after each call. `_hasJumped` marks a time that playback
 * has yet to see, and Reschedule must follow any change to what isAdvancing reads.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/timeline/Directors.h"
#include "engine/timeline/PlayableGraph.h"

namespace qel {
namespace {

constexpr double kMostStepsInAFrame = 64;

}

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type)
{
    type.Field("timeline", &PlayableDirector::_timeline)
        .Field("references", &PlayableDirector::_references)
        .Field("wrapMode", &PlayableDirector::_wrapMode)
        .Field("updateMode", &PlayableDirector::_updateMode)
        .Field("speed", &PlayableDirector::_speed)
        .Field("playOnEnable", &PlayableDirector::_playOnEnable)
        .Operation("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
        .Operation("Pause", &PlayableDirector::Pause)
        .Operation("Resume", &PlayableDirector::Resume)
        .Operation("Stop", &PlayableDirector::Stop);
}

// A paused director still has its graph and its time, so this carries on from there.
void PlayableDirector::Play()
{
    if (!EnsureGraph())
        return;
    _state = State::Playing;
    Reschedule();
}

void PlayableDirector::Play(TimelinePtr timeline)
{
    setTimeline(std::move(timeline));
    Play();
}

void PlayableDirector::Play(TimelinePtr timeline, DirectorWrapMode wrapMode)
{
    _wrapMode = wrapMode;
    Play(std::move(timeline));
}

void PlayableDirector::Pause()
{
    if (!isPlaying())
        return;
    _state = State::Paused;
    Reschedule();
}

void PlayableDirector::Resume()
{
    if (isPaused())
        Play();
}

void PlayableDirector::Stop()
{
    // Read before Halt clears it. Listeners are told last, so they find the director stopped at 0
    // and may start it again.
    const bool wasStarted = _state != State::Stopped;
    Halt();
    if (wasStarted)
        stopped.Raise(*this);
}

void PlayableDirector::Halt()
{
    // The graph is detached before its callbacks run, so one that calls Stop finds nothing left to
    // do, and one that calls Play builds a new graph. The local pointer keeps the old one alive
    // until Destroy returns, even if the call came from one of its own clips.
    const std::shared_ptr<PlayableGraph> graph = std::exchange(_graph, nullptr);
    _state = State::Stopped;
    _owesEvaluation = false;
    setTime(0);
    Reschedule();
    if (graph)
        graph->Destroy();
}

void PlayableDirector::Evaluate(double step)
{
    if (!EnsureGraph())
        return;
    // The time is clamped at the end even when the director loops, and a step of 0 or less does
    // not move it.
    if (step > 0)
        _time = std::min(_time + step, duration());
    if (_graph->isEvaluating())
        _owesEvaluation = true;
    else
        Run(false);
}

void PlayableDirector::RebuildGraph()
{
    if (const std::shared_ptr<PlayableGraph> graph = std::exchange(_graph, nullptr))
        graph->Destroy();
    // Setting the same time marks it as a jump, so playback evaluates the new behaviours exactly
    // here before moving on.
    setTime(_time);
    EnsureGraph();
}

bool PlayableDirector::EnsureGraph()
{
    if (!_graph && _timeline)
        _graph = std::make_shared<PlayableGraph>(*this, _timeline);
    return _graph != nullptr;
}

void PlayableDirector::setTime(double seconds)
{
    if (!std::isfinite(seconds))
        return Log::Error(*this, "Ignored a time that is not finite");
    // There is no upper limit here. Advance wraps or clamps a time beyond the end.
    _time = std::max(seconds, 0.0);
    _hasJumped = true;
    _isHolding = false;
}

double PlayableDirector::duration() const
{
    return _timeline ? _timeline->duration() : 0;
}

void PlayableDirector::setTimeline(TimelinePtr timeline)
{
    // Bindings are keyed by the address of a track, so they mean nothing to another timeline.
    // Setting the same one again keeps them.
    if (timeline != _timeline)
        _bindings.clear();
    _timeline = std::move(timeline);
    Halt();
}

void PlayableDirector::setUpdateMode(DirectorUpdateMode mode)
{
    _updateMode = mode;
    Reschedule();
}

Tracked* PlayableDirector::Reference(std::string_view name) const
{
    const auto entry = _references.find(name);
    return entry != _references.end() ? entry->second.get() : nullptr;
}

void PlayableDirector::Bind(const Track& track, Object& target)
{
    std::erase_if(_bindings, [&](const auto& binding) { return binding.first == &track; });
    _bindings.emplace_back(&track, target);
}

Object* PlayableDirector::BindingOf(const Track& track) const
{
    for (const auto& [bound, target] : _bindings)
        if (bound == &track)
            return target.get();
    return nullptr;
}

void PlayableDirector::Check() const
{
    if (_timeline)
        _timeline->CheckOn(*this);
}

void PlayableDirector::OnEnable()
{
    // A paused director is left paused.
    if (_playOnEnable && _state == State::Stopped)
        Play();
    Reschedule();
}

void PlayableDirector::OnDisable()
{
    // If the object is still active, only this component was disabled, and the graph and state are
    // kept for OnEnable to take up.
    if (object().isActiveInHierarchy())
        Reschedule();
    else
        Halt();
}

bool PlayableDirector::isAdvancing() const
{
    return isPlaying() && isActiveAndEnabled() && _updateMode != DirectorUpdateMode::Manual;
}

// The roster is touched only when the answer changes, so repeated calls do no harm. Behaviours are
// paused whenever the director is not advancing, but during an evaluation this waits until Run
// calls again.
void PlayableDirector::Reschedule()
{
    if (std::exchange(_isScheduled, isAdvancing()) != isAdvancing()) {
        if (_isScheduled)
            Directors::Get().playing.Add(*this);
        else
            Directors::Get().playing.Remove(*this);
    }

    // A clip that pauses its director may resume it in the same breath, so the others hear of it afterwards.
    if (const std::shared_ptr<PlayableGraph> graph = _graph; graph && !_isScheduled && !graph->isEvaluating())
        graph->Pause();
}

void PlayableDirector::Update()
{
    const double delta = _updateMode == DirectorUpdateMode::GameTime ? Time::delta() : Time::unscaledDelta();
    // A step of 0 shows playback the very time that was set, even while the clock stands still.
    if (_hasJumped)
        return Advance(0);
    if (delta == 0 || (_isHolding && _wrapMode == DirectorWrapMode::Hold))
        return;

    // However fast it plays, it looks at its clips at least as often as in the longest frame.
    const double distance = _speed > 0 ? delta * _speed : 0;
    // A distance of 2.5 longest frames takes 3 steps. One of 100 stops at the limit of 64, each
    // then covering about 1.56 longest frames.
    const double steps = std::clamp(std::ceil(distance / Time::kLongestFrame), 1.0, kMostStepsInAFrame);
    // A clip may pause or seek during a step. The rest of the distance is then dropped.
    for (int i = 0; i < steps && isAdvancing() && !_hasJumped; ++i)
        Advance(distance / steps);
}

void PlayableDirector::Advance(double step)
{
    _time += step;
    if (_wrapMode == DirectorWrapMode::Loop && _time >= duration() && duration() > 0) {
        // With a duration of 10, time 10.5 becomes 0.5. All behaviours are paused first, so a clip
        // that covers both moments is told to play afresh, and those callbacks may themselves stop
        // the director.
        setTime(std::fmod(_time, duration()));
        std::shared_ptr(_graph)->Pause();
        if (!isAdvancing())
            return;
    }
    _time = std::min(_time, duration());
    Run(true);

    // Run has used up the earlier jump, so one seen here came from a callback, and the end no
    // longer applies.
    if (!isPlaying() || _hasJumped || _time < duration())
        return;
    if (_wrapMode == DirectorWrapMode::Stop)
        Stop();
    else
        _isHolding = true;
}

void PlayableDirector::Run(bool isPlayback)
{
    const std::shared_ptr<PlayableGraph> graph = _graph;
    // The flag is cleared before the callbacks run, so a seek made by one of them lasts until the
    // next frame. A manual evaluation leaves it for playback.
    graph->Evaluate(_time, isPlayback, isPlayback ? std::exchange(_hasJumped, false) : _hasJumped);
    if (graph == _graph && _owesEvaluation) {
        graph->Evaluate(_time, false, _hasJumped);
        // Cleared after the extra pass, so a clip that asks for an evaluation at every turn gets
        // one more and not an endless series.
        _owesEvaluation = false;
    }
    Reschedule();
}

}
