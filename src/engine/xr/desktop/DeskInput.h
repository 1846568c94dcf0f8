#pragma once

#include "engine/math/Vector.h"

#include <bitset>

namespace qel {

/// What the keys and the mouse's buttons stand for.
enum class DeskKey {
    Forward,
    Back,
    Left,
    Right,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Crouch,

    Grab,
    Use,
    Keep,
    Throw,
    SwapHands,
    TurnWrist,
    MoveHand,

    LeftOne,
    LeftTwo,
    RightOne,
    RightTwo,
    LeftStickClick,
    RightStickClick,
    Menu,
    Help,
};

/// One frame of the keyboard and the mouse.
struct DeskInput {
    /// A key that is let go in the frame in which it went down still counts as down for that frame.
    bool IsDown(DeskKey key) const { return _held[size_t(key)] || WentDown(key); }
    bool WentDown(DeskKey key) const { return _pressed[size_t(key)]; }

    void Press(DeskKey key) { _held[size_t(key)] = _pressed[size_t(key)] = true; }
    void Release(DeskKey key) { _held[size_t(key)] = false; }

    /// Forgets all but which keys are held.
    void NextFrame()
    {
        _pressed.reset();
        mouse = {};
        wheel = 0;
    }

    Vec2 mouse;       ///< In counts: x right, y down.
    float wheel = 0;  ///< In notches, away from the player.

private:
    std::bitset<size_t(DeskKey::Help) + 1> _held;
    std::bitset<size_t(DeskKey::Help) + 1> _pressed;
};

}
