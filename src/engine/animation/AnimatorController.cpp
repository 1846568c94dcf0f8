/*
 * Turns an authored controller into linked tables that a state machine can step through by index.
 * Fields are read first, with Parameter and Condition parsing their own short forms; then OnLoaded
 * flattens the parameters and links states and transitions. Parameters have to come first, because
 * linking looks them up and checks their kinds. A name that leads nowhere or a parameter of the
 * wrong kind throws a ContentError.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/math/NameHash.h"

#include <charconv>
#include <fmt/core.h>

namespace qel {

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type)
{
    type.Field("parameters", &AnimatorController::_authoredParameters)
        .Field("states", &AnimatorController::_states)
        .Field("transitions", &AnimatorController::_transitions);
}

void AnimatorController::Transition::Describe(TypeBuilder<Transition>& type)
{
    type.Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("after", &Transition::after)
        .Field("fade", &Transition::fade);
}

void AnimatorController::Motion::Describe(TypeBuilder<Motion>& type)
{
    type.Field("at", &Motion::at).Field("clip", &Motion::clip);
}

void AnimatorController::State::Describe(TypeBuilder<State>& type)
{
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("blendBy", &State::blendBy)
        .Field("blend", &State::motions)
        .Field("speed", &State::speed)
        .Field("transitions", &State::transitions);
}

// The JSON value decides the kind: 0.5 makes a float, true a bool that starts at 1, and "trigger"
// a trigger that starts at 0.
void AnimatorController::Parameter::Read(Reader& reader, const Json& json)
{
    hash = NameHash(json.key());
    if (json.isNumber()) {
        reader.Read(json, initial);
    } else if (json.isString()) {
        if (json.string() != "trigger")
            json.FailExpecting("a number, true, false or \"trigger\"");
        kind = Kind::Trigger;
    } else {
        kind = Kind::Bool;
        initial = json.boolean();
    }
}

void AnimatorController::Condition::Read(Reader&, const Json& json)
{
    std::string_view text = json.string();
    // npos is the largest size_t, so the minimum is whichever sign occurs, or npos when neither
    // does.
    const size_t sign = std::min(text.find(" > "), text.find(" < "));
    comparesFloat = sign != text.npos;
    if (!comparesFloat) {
        // With the default threshold of 0.5, "Near" holds at 1 and "!Near" at 0.
        isAbove = !text.starts_with('!');
        name = text.substr(isAbove ? 0 : 1);
        return;
    }

    name = text.substr(0, sign);
    isAbove = text[sign + 1] == '>';
    // In "Grip < 0.9" the sign is found at 4, so 7 characters go and "0.9" is left. Text after the
    // number, even a space, is refused.
    text.remove_prefix(sign + 3);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), threshold);
    if (error != std::errc() || end != text.end())
        json.FailExpecting("a comparison with a number");
}

int AnimatorController::FindParameter(int32_t hash) const
{
    const auto found = std::ranges::find(_parameters, hash, &Parameter::hash);
    return found != _parameters.end() ? int(found - _parameters.begin()) : -1;
}

int AnimatorController::RequireParameter(const std::string& name, bool isFloat) const
{
    const int index = FindParameter(NameHash(name));
    if (index < 0 || (_parameters[index].kind == Parameter::Kind::Float) != isFloat)
        throw ContentError(fmt::format("there is no {} \"{}\"", isFloat ? "float" : "bool or trigger", name));
    return index;
}

void AnimatorController::OnLoaded()
{
    if (_states.empty())
        throw ContentError("this needs at least one state");
    // The map yields the names in sorted order. The index given here is also the index into a
    // state machine's values.
    for (const auto& [name, parameter] : _authoredParameters)
        _parameters.push_back(parameter);

    int inputCount = 0;
    for (State& state : _states)
        Link(state, inputCount);
    for (Transition& transition : _transitions)
        Link(transition);
}

void AnimatorController::Link(State& state, int& inputCount) const
{
    const bool lacksClip = std::ranges::any_of(state.motions, [](const Motion& motion) { return !motion.clip; });
    if (lacksClip || (state.clip && !state.motions.empty()))
        throw ContentError(fmt::format(R"("{}" may have a "clip" or a "blend" of clips)", state.name));

    if (!state.motions.empty())
        state.blendParameter = RequireParameter(state.blendBy, true);
    else if (state.clip)
        state.motions.push_back({.clip = state.clip});

    // BlendOf searches by `at` and needs ascending order. Sorting must come before numbering,
    // since the state machine binds the clips in this same order and relies on getting equal
    // numbers.
    std::ranges::stable_sort(state.motions, {}, &Motion::at);
    for (Motion& motion : state.motions)
        motion.input = inputCount++;
    for (Transition& transition : state.transitions)
        Link(transition);
}

void AnimatorController::Link(Transition& transition) const
{
    transition.state = int(std::ranges::find(_states, transition.to, &State::name) - _states.begin());
    if (transition.state == std::ssize(_states))
        throw ContentError(fmt::format("there is no state \"{}\"", transition.to));

    for (Condition& condition : transition.when) {
        condition.parameter = RequireParameter(condition.name, condition.comparesFloat);
        transition.hasTrigger |= _parameters[condition.parameter].kind == Parameter::Kind::Trigger;
    }
    // An "after" of 0 counts as given and stays. Without this default, a transition with no
    // conditions would be open at once.
    if (transition.when.empty() && !transition.after)
        transition.after = 1;
}

}
