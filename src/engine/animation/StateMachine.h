#pragma once

#include "engine/animation/AnimationMixer.h"
#include "engine/animation/AnimatorController.h"

namespace qel {

/// One run of an AnimatorController on one hierarchy. Only the animator talks to it.
class StateMachine {
public:
    StateMachine(Object& root, std::shared_ptr<AnimatorController> controller);

    /// By the NameHash of its name. Null if there is none.
    float* FindValue(int32_t hash);
    const std::string& stateName() const { return _playing.back().state->name; }

    /// Takes at most one transition, and poses the hierarchy.
    void Advance(float seconds);

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;
    using Motion = AnimatorController::Motion;

    struct Playing {
        const State* state;
        float weight;
        double passes = 0;  ///< Blended clips keep in step by sharing this, whatever their lengths.
    };

    /// The two motions on either side of a state's parameter, or the same one twice.
    struct Blend {
        const Motion& from;
        const Motion& to;
        float share;
    };

    Blend BlendOf(const State& state) const;
    void MoveOn(Playing& playing, float seconds) const;
    void Fade(float seconds);
    const Transition* OpenTransition() const;
    bool IsOpen(const Transition& transition) const;
    void Take(const Transition& transition);
    void MakeRoom();
    void Sample(const Playing& playing);
    bool isAtRest() const;

    std::shared_ptr<AnimatorController> _controller;
    AnimationMixer _mixer;
    std::vector<float> _values;
    std::vector<Playing> _playing;  ///< The present state, after those that are fading out.
    float _fadeLeft = 0;
    bool _isSettled = false;  ///< Nothing can happen until a parameter changes.
};

}
