#pragma once

#include "engine/xr/ScriptedDriver.h"

#include <deque>
#include <random>

namespace qel {

/// Plays with no plan, the same way for the same seed. It puts the head and the hands anywhere in and around the play
/// area, presses every button, pushes both sticks, opens the pause menu, loses focus and tracking, stands idle, and
/// jumps between checkpoints as a tester does, in frames of uneven length. It drives the scripted rig and nothing else
/// but the tester's jump.
class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : _random(seed) {}

    /// Where it may jump to, as "Level/Checkpoint". None, and it never jumps.
    std::vector<std::string> checkpoints;

    /// Does what it is doing for one frame, and runs the frame. Gives the frame's length.
    float Step();

    /// What it last chose to do, for a failure to tell.
    const std::string& lastAction() const { return _lastAction; }

    /// Its latest choices, each with the seconds of play before it, oldest first.
    std::string history() const;

private:
    /// A device on its way to a pose, which it reaches in so many seconds.
    struct Motion {
        Pose to;
        float seconds = 0;
    };

    static void Approach(Pose& pose, Motion& motion, float seconds);

    void Choose();
    void Remember();
    void MoveHead();
    void MoveHand(Hand hand);
    void Button(Hand hand);
    void Jump();
    float FrameLength();

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    Quat AnyRotation();
    Hand AnyHand() { return Chance(0.5f) ? Hand::Left : Hand::Right; }

    std::mt19937_64 _random;
    std::string _lastAction = "nothing yet";
    std::deque<std::string> _history;
    double _played = 0;
    float _untilChoice = 0;
    float _untilJump = 20;
    float _idle = 0;       ///< Seconds left of standing still.
    float _focusLost = 0;  ///< Seconds left until focus comes back.
    float _untracked = 0;  ///< Seconds left until tracking comes back.
    int _menuHeld = 0;     ///< Frames left until the menu button is let go.
    bool _started = false;
    Motion _head;
    PerHand<Motion> _hands;
};

}
