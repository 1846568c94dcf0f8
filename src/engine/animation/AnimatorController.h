#pragma once

#include "engine/animation/AnimationClip.h"

namespace qel {

/// The states of an animator and the ways between them. It starts in the first.
///
///     { "type": "AnimatorController",
///       "parameters": { "Grip": 0, "Near": false, "Wave": "trigger" },
///       "states": [
///         { "name": "Idle", "clip": "hand/Idle", "transitions": [{ "to": "Reach", "when": ["Near", "Grip < 0.9"] }] },
///         { "name": "Reach", "blendBy": "Grip", "transitions": [{ "to": "Idle", "when": ["!Near"], "fade": 0.1 }],
///           "blend": [{ "at": 0, "clip": "hand/Open" }, { "at": 1, "clip": "hand/Fist" }] },
///         { "name": "Waving", "clip": "hand/Wave", "transitions": [{ "to": "Idle" }] } ],
///       "transitions": [{ "to": "Waving", "when": ["Wave"] }] }
///
/// The outer "transitions" lead from any state and are tried first. Only a trigger takes one back into its own state.
class AnimatorController final : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    struct Parameter {
        enum class Kind { Float, Bool, Trigger };

        void Read(Reader& reader, const Json& json);

        Kind kind = Kind::Float;
        float initial = 0;
        int32_t hash = 0;
    };

    /// "Name" or "!Name" of a bool, "Name" of a trigger, "Name > 0.5" or "Name < 0.5" of a float.
    struct Condition {
        void Read(Reader& reader, const Json& json);
        bool HoldsFor(float value) const { return isAbove ? value > threshold : value < threshold; }

        std::string name;
        bool comparesFloat = false;
        bool isAbove = true;
        float threshold = 0.5f;
        int parameter = 0;
    };

    struct Transition {
        static void Describe(TypeBuilder<Transition>& type);

        std::string to;
        std::vector<Condition> when;
        std::optional<float> after;  ///< Passes of the state that it leaves. Without conditions it is 1.
        float fade = 0.2f;           ///< Seconds.
        int state = 0;
        bool hasTrigger = false;
    };

    struct Motion {
        static void Describe(TypeBuilder<Motion>& type);

        float at = 0;
        AnimationClipPtr clip;
        int input = 0;  ///< Its place among all the motions of all the states.
    };

    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        AnimationClipPtr clip;
        std::string blendBy;
        std::vector<Motion> motions;  ///< In order of `at`. A plain clip becomes the only one.
        float speed = 1;
        std::vector<Transition> transitions;
        int blendParameter = -1;
    };

    std::span<const Parameter> parameters() const { return _parameters; }
    std::span<const State> states() const { return _states; }
    std::span<const Transition> transitions() const { return _transitions; }

    /// By the NameHash of its name. -1 if there is none.
    int FindParameter(int32_t hash) const;

    void OnLoaded() override;

private:
    int RequireParameter(const std::string& name, bool isFloat) const;
    void Link(State& state, int& inputCount) const;
    void Link(Transition& transition) const;

    std::map<std::string, Parameter> _authoredParameters;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
};

}
