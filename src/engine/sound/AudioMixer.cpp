/*
 * Works out the decibels of mixer groups while snapshots fade in. Loading resolves names to
 * pointers once, and after that nothing needs a regular update: ValueOf computes a parameter from
 * the unscaled clock whenever it is asked. All parameters of a mixer share one transition, so a
 * new one first takes each parameter's present value as its start. MixerGroup and MixerSnapshot
 * point into the mixer and hold a shared_ptr beside it that keeps it alive.
 */
#include "engine/sound/AudioMixer.h"

#include "engine/data/Assets.h"
#include "engine/system/Time.h"

#include <fmt/core.h>

namespace qel {
namespace {

template <class Part>
Part ReadPartOfMixer(const Json& json)
{
    if (json.isNull())
        return {};
    std::string_view name = json.string();
    // TakeUntil cuts the path off the front: "common/audio/Mixer:Music" leaves "Music" in `name`.
    const std::string path(TakeUntil(name, ':'));
    if (name.empty())
        json.FailExpecting("the path of a mixer, a colon and a name");
    try {
        return Part(Assets::Load<AudioMixer>(path), std::string(name));
    } catch (const ContentError& error) {
        // A ContentError from the loading or from the lookup is given the place of this reference.
        throw error.PlacedAt(json.place());
    }
}

}

void AudioMixer::Group::Describe(TypeBuilder<Group>& type)
{
    type.Field("name", &Group::name)
        .Field("parent", &Group::parentName)
        .Field("volume", &Group::volume)
        .Field("treble", &Group::treble);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type)
{
    type.Field("groups", &AudioMixer::_groups)
        .Field("exposed", &AudioMixer::_exposedPaths)
        .Field("snapshots", &AudioMixer::_snapshots);
}

void AudioMixer::OnLoaded()
{
    for (Group& group : _groups) {
        // GroupNamed finds the first group of a name, so a second one gets an address that is not
        // its own.
        if (&GroupNamed(group.name) != &group)
            throw ContentError(fmt::format("there are two groups \"{}\"", group.name));
        group.parent = group.parentName.empty() ? nullptr : &GroupNamed(group.parentName);
        // Both pointers lie in one vector, so comparing them compares positions. As parents come
        // strictly first, no group can be its own ancestor, and the walk in MixerGroup::levels
        // ends.
        if (group.parent && group.parent >= &group)
            throw ContentError(fmt::format("the group \"{}\" must come after its parent", group.name));
    }
    // The keys view strings in _exposedPaths and the values point into _groups, so neither may
    // change after loading.
    for (const auto& [name, path] : _exposedPaths)
        _exposed[name] = &ParameterAt(path);
    // Looked up only for the error, so that a wrong path fails here and not in the middle of a
    // game.
    for (const auto& [name, snapshot] : _snapshots)
        for (const auto& [path, value] : snapshot)
            ParameterAt(path);
    TransitionTo({}, 0);
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const
{
    const auto found = _exposed.find(name);
    return found != _exposed.end() ? std::optional(ValueOf(*found->second)) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    const auto found = _exposed.find(name);
    if (found != _exposed.end())
        found->second->forced = value;
    return found != _exposed.end();
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    const auto found = _exposed.find(name);
    if (found != _exposed.end())
        found->second->forced.reset();
    return found != _exposed.end();
}

AudioMixer::Group& AudioMixer::GroupNamed(std::string_view name)
{
    const auto found = std::ranges::find(_groups, name, &Group::name);
    if (found == _groups.end())
        throw ContentError(fmt::format("the mixer has no group \"{}\"", name));
    return *found;
}

AudioMixer::Parameter& AudioMixer::ParameterAt(std::string_view path)
{
    Group& group = GroupNamed(TakeUntil(path, '.'));
    if (path != "volume" && path != "treble")
        throw ContentError(fmt::format("a group has a volume and a treble, but no \"{}\"", path));
    return path == "volume" ? group.volume : group.treble;
}

// A forced value wins, while the transition runs on underneath. From 0 to -40 over 2 seconds, the
// value after 0.5 is -10. A length of zero fails the comparison, so its quotient is never used.
float AudioMixer::ValueOf(const Parameter& parameter) const
{
    const auto elapsed = float(Time::unscaledNow() - _transitionStart);
    return parameter.forced.value_or(
        elapsed < _transitionLength ? Lerp(parameter.from, parameter.to, elapsed / _transitionLength) : parameter.to);
}

void AudioMixer::TransitionTo(const Snapshot& snapshot, float seconds)
{
    for (Group& group : _groups) {
        for (Parameter* parameter : {&group.volume, &group.treble}) {
            // This includes a forced value, so if the parameter is given back during the
            // transition, it fades from there.
            parameter->from = ValueOf(*parameter);
            parameter->to = parameter->authored;
        }
    }
    for (const auto& [path, value] : snapshot)
        ParameterAt(path).to = value;
    // These change last, because ValueOf above still measures the old transition by them.
    _transitionStart = Time::unscaledNow();
    _transitionLength = seconds;
}

// _mixer is declared before _group, so it already holds the moved pointer when the group is looked
// up.
MixerGroup::MixerGroup(AudioMixerPtr mixer, std::string_view name)
    : _mixer(std::move(mixer)), _group(&_mixer->GroupNamed(name))
{}

SoundLevels MixerGroup::levels() const
{
    SoundLevels sum;
    for (const AudioMixer::Group* group = _group; group; group = group->parent) {
        const float volume = _mixer->ValueOf(group->volume);
        // Adding decibels multiplies gains: -6 inside -10 makes -16. From -80 down a group counts
        // as minus infinity, so no boost from another group in the chain can make it audible.
        sum.volume += volume > SoundLevels::kSilent ? volume : -kInfinity;
        sum.treble += _mixer->ValueOf(group->treble);
    }
    return sum;
}

void MixerGroup::Read(Reader&, const Json& json)
{
    *this = ReadPartOfMixer<MixerGroup>(json);
}

MixerSnapshot::MixerSnapshot(AudioMixerPtr mixer, const std::string& name) : _mixer(std::move(mixer))
{
    const auto found = _mixer->_snapshots.find(name);
    if (found == _mixer->_snapshots.end())
        throw ContentError(fmt::format("the mixer has no snapshot \"{}\"", name));
    // A map's elements stay where they are, so the pointer holds as long as the mixer does.
    _snapshot = &found->second;
}

void MixerSnapshot::TransitionTo(float seconds) const
{
    if (_snapshot)
        _mixer->TransitionTo(*_snapshot, seconds);
}

void MixerSnapshot::Read(Reader&, const Json& json)
{
    *this = ReadPartOfMixer<MixerSnapshot>(json);
}

}
