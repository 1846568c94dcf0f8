#pragma once

#include "engine/data/Describe.h"

namespace qel {

/// What is done to a sound on its way out, in decibels.
struct SoundLevels {
    static constexpr float kSilent = -80;

    float volume = 0;
    float treble = 0;  ///< Below zero it muffles.
};

/// A tree of groups that sounds pass through. Each has the parameters "volume" and "treble".
///
///     "groups":    [{ "name": "Master" }, { "name": "Music", "parent": "Master", "volume": -6 }],
///     "exposed":   { "MusicVolume": "Music.volume" },
///     "snapshots": { "Normal": {}, "Underwater": { "Master.treble": -40 } }
///
/// It starts with the groups' own values, which also stand for whatever a snapshot leaves out.
class AudioMixer final : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    /// None if no parameter is exposed under that name.
    std::optional<float> GetFloat(std::string_view name) const;

    /// False if no parameter is exposed under that name. From then on, snapshots leave the parameter alone.
    bool SetFloat(std::string_view name, float value);

    /// Gives the parameter back to the snapshots, from wherever the one that was taken last has got to. False as
    /// SetFloat.
    bool ClearFloat(std::string_view name);

    void OnLoaded() override;

private:
    friend class MixerGroup;
    friend class MixerSnapshot;

    struct Parameter {
        void Read(Reader& reader, const Json& json) { reader.Read(json, authored); }

        float authored = 0;
        float from = 0;
        float to = 0;
        std::optional<float> forced;
    };

    struct Group {
        static void Describe(TypeBuilder<Group>& type);

        std::string name;
        std::string parentName;
        Parameter volume;
        Parameter treble;
        const Group* parent = nullptr;
    };

    using Snapshot = std::map<std::string, float>;

    Group& GroupNamed(std::string_view name);
    Parameter& ParameterAt(std::string_view path);
    float ValueOf(const Parameter& parameter) const;
    void TransitionTo(const Snapshot& snapshot, float seconds);

    std::vector<Group> _groups;
    std::map<std::string, std::string> _exposedPaths;
    std::map<std::string, Snapshot> _snapshots;

    std::map<std::string_view, Parameter*> _exposed;
    double _transitionStart = 0;
    float _transitionLength = 0;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

/// A group of a mixer, or none. In content it is "common/audio/Mixer:Music".
class MixerGroup {
public:
    MixerGroup() = default;

    /// Throws a ContentError if the mixer has no such group.
    MixerGroup(AudioMixerPtr mixer, std::string_view name);

    explicit operator bool() const { return _group != nullptr; }
    bool operator==(const MixerGroup&) const = default;

    /// Of it and its parents together.
    SoundLevels levels() const;

    void Read(Reader& reader, const Json& json);

private:
    AudioMixerPtr _mixer;
    const AudioMixer::Group* _group = nullptr;
};

/// A snapshot of a mixer, or none. In content it is "common/audio/Mixer:Underwater".
class MixerSnapshot {
public:
    MixerSnapshot() = default;

    /// Throws a ContentError if the mixer has no such snapshot.
    MixerSnapshot(AudioMixerPtr mixer, const std::string& name);

    explicit operator bool() const { return _snapshot != nullptr; }

    /// From wherever the mixer is now, in unscaled time. None does nothing.
    void TransitionTo(float seconds) const;

    void Read(Reader& reader, const Json& json);

private:
    AudioMixerPtr _mixer;
    const AudioMixer::Snapshot* _snapshot = nullptr;
};

}
