/*
 * Runs a controller: Advance moves the playing states on, looks for an open transition, shifts
 * weight to the newest state and hands samples to the mixer. `_playing` holds the states in order
 * of entry, the present one last, and is never empty; their weights add up to 1. When nothing can
 * change without a parameter, the machine settles and skips all work until FindValue is called.
 */
#include "engine/animation/StateMachine.h"

namespace qel {
namespace {

constexpr size_t kMostStatesAtOnce = 8;

/// What a pass lasts in a state that does not move.
constexpr float kStillPassSeconds = 1;

}

StateMachine::StateMachine(Object& root, std::shared_ptr<AnimatorController> controller)
    : _controller(std::move(controller))
{
    for (const AnimatorController::Parameter& parameter : _controller->parameters())
        _values.push_back(parameter.initial);
    // Binding in the order in which the controller numbered its motions makes each Bind result
    // equal to motion.input, so it need not be kept.
    for (const State& state : _controller->states())
        for (const Motion& motion : state.motions)
            _mixer.Bind(root, motion.clip);
    _playing.reserve(kMostStatesAtOnce);
    _playing.push_back({&_controller->states()[0], 1});
}

float* StateMachine::FindValue(int32_t hash)
{
    // A caller has to come here for each write; one made later through a kept pointer would not
    // wake a settled machine.
    _isSettled = false;
    const int index = _controller->FindParameter(hash);
    return index >= 0 ? &_values[index] : nullptr;
}

void StateMachine::Advance(float seconds)
{
    if (_isSettled)
        return;
    for (Playing& playing : _playing)
        MoveOn(playing, seconds);

    const Transition* transition = OpenTransition();
    if (transition)
        Take(*transition);
    Fade(seconds);
    _isSettled = !transition && isAtRest();

    for (const Playing& playing : _playing)
        Sample(playing);
    _mixer.Apply();
}

StateMachine::Blend StateMachine::BlendOf(const State& state) const
{
    const std::vector<Motion>& motions = state.motions;
    const float value = state.blendParameter >= 0 ? _values[state.blendParameter] : 0;
    // With motions at 0 and 1, a value of 0.25 gives both and a share of 0.25; outside the range
    // the end motion is given twice. `motions` must not be empty.
    const auto above = std::ranges::upper_bound(motions, value, {}, &Motion::at);
    const Motion& from = above == motions.begin() ? motions.front() : above[-1];
    const Motion& to = above == motions.end() ? motions.back() : *above;
    return {from, to, InverseLerp(from.at, to.at, value)};
}

void StateMachine::MoveOn(Playing& playing, float seconds) const
{
    float length = 0;
    if (!playing.state->motions.empty()) {
        const Blend blend = BlendOf(*playing.state);
        const float from = blend.from.clip->duration(), to = blend.to.clip->duration();
        // Clips of 1 s and 2 s at a share of 0.5 make a pass of 1.5 s. If one has no duration, the
        // sum is the length of the other.
        length = from > 0 && to > 0 ? Lerp(from, to, blend.share) : from + to;
    }
    playing.passes += seconds * playing.state->speed / (length > 0 ? length : kStillPassSeconds);
}

void StateMachine::Fade(float seconds)
{
    // With 0.2 s left, a step of 0.05 s keeps 0.75 of each weight and the next keeps 2/3, so a
    // sole old state falls evenly: 1, 0.75, 0.5. A fade of 0 ends at once.
    const float kept = seconds < _fadeLeft ? 1 - seconds / _fadeLeft : 0;
    _fadeLeft *= kept;
    for (Playing& playing : _playing)
        playing.weight *= kept;
    _playing.back().weight += 1 - kept;
    if (kept == 0)
        _playing.erase(_playing.begin(), _playing.end() - 1);
}

const StateMachine::Transition* StateMachine::OpenTransition() const
{
    const State* present = _playing.back().state;
    // Without the check against the present state, a condition that stays true would restart it in
    // each frame. A trigger is used up, so it may.
    for (const Transition& transition : _controller->transitions())
        if ((transition.hasTrigger || &_controller->states()[transition.state] != present) && IsOpen(transition))
            return &transition;
    for (const Transition& transition : present->transitions)
        if (IsOpen(transition))
            return &transition;
    return nullptr;
}

bool StateMachine::IsOpen(const Transition& transition) const
{
    const auto holds = [&](const auto& condition) { return condition.HoldsFor(_values[condition.parameter]); };
    return (!transition.after || _playing.back().passes >= *transition.after) &&
           std::ranges::all_of(transition.when, holds);
}

void StateMachine::Take(const Transition& transition)
{
    for (const AnimatorController::Condition& condition : transition.when)
        if (_controller->parameters()[condition.parameter].kind == AnimatorController::Parameter::Kind::Trigger)
            _values[condition.parameter] = 0;

    if (_playing.size() == kMostStatesAtOnce)
        MakeRoom();
    _playing.push_back({&_controller->states()[transition.state], 0});
    _fadeLeft = transition.fade;
}

void StateMachine::MakeRoom()
{
    // The faintest goes unnoticed, the more so if another run of its own state can take over its weight.
    const auto faintest = std::ranges::min_element(_playing, {}, &Playing::weight);
    const Playing gone = *faintest;
    _playing.erase(faintest);
    const auto twin = std::ranges::find(_playing, gone.state, &Playing::state);
    (twin != _playing.end() ? *twin : _playing.front()).weight += gone.weight;
}

void StateMachine::Sample(const Playing& playing)
{
    // The weight of a state without clips goes missing, and the mixer fills it with the values
    // from binding.
    if (playing.state->motions.empty())
        return;
    const auto add = [&](const Motion& motion, float share) {
        const float time = motion.clip->TimeAfter(playing.passes * motion.clip->duration());
        _mixer.Add(motion.input, time, playing.weight * share);
    };
    const Blend blend = BlendOf(*playing.state);
    add(blend.from, 1 - blend.share);
    add(blend.to, blend.share);
}

bool StateMachine::isAtRest() const
{
    const Playing& present = _playing.back();
    const auto moves = [&](const Motion& motion) {
        return motion.clip->duration() > 0 && (motion.clip->isLooping() || present.passes < 1);
    };
    // An absent `after` compares less than any number, so only transitions that still wait for
    // time count here.
    const auto waits = [&](const Transition& transition) { return transition.after > present.passes; };
    return _playing.size() == 1 && std::ranges::none_of(present.state->motions, moves) &&
           std::ranges::none_of(present.state->transitions, waits) &&
           std::ranges::none_of(_controller->transitions(), waits);
}

}
