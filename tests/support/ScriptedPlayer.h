#pragma once

#include "engine/scene/Transform.h"
#include "engine/xr/ScriptedDriver.h"

#include <functional>

namespace qel {

/// Plays as a person does: by moving a head and two hands and pressing buttons. It looks at the world to decide where
/// to reach, and never touches it in any other way. Each move steps the engine until it is done. Places are in the
/// world.
class ScriptedPlayer {
public:
    static constexpr Hand kMainHand = Hand::Right;

    static ScriptedDriver& driver() { return ScriptedDriver::Get(); }

    /// The floor under the head.
    Vec3 feet() const;
    Pose handPose(Hand hand = kMainHand) const;

    void Wait(float seconds) const;

    // The head

    void LookAt(Vec3 target) const;

    /// Within the play area, whatever is in the way.
    void MoveHeadTo(Vec3 position, float seconds = 0.5f) const;

    // The hands

    /// Takes a hand along a path, which is given the share of the time that has passed.
    void Move(const std::function<Pose(float)>& path, float seconds, Hand hand = kMainHand) const;
    void Reach(Vec3 position, Hand hand = kMainHand, float seconds = 0.3f) const;

    /// Takes it round an axis, turning the wrist with it, as on a lever, a wheel or a key.
    void Turn(Vec3 pivot, Vec3 axis, float degrees, Hand hand = kMainHand, float seconds = 0.5f) const;
    void Aim(Vec3 target, Hand hand = kMainHand) const;

    void Press(ControllerButton button, Hand hand = kMainHand) const;
    void Release(ControllerButton button, Hand hand = kMainHand) const;
    void Click(ControllerButton button, Hand hand = kMainHand) const;
    void PushStick(Vec2 stick, float seconds, Hand hand = Hand::Left) const;

    void Grab(Vec3 position, Hand hand = kMainHand) const;

    /// Holds still, and then opens the hand.
    void LetGo(Hand hand = kMainHand) const;

    /// Opens the hand in the middle of a swing.
    void Throw(Vec3 velocity, Hand hand = kMainHand) const;

    // Getting about

    /// Faces the place and pushes the left stick. False if it has not got there in so many seconds.
    [[nodiscard]] bool WalkTo(Vec3 place, float seconds = 20) const;

    /// Aims with a stick pressed in, and lets go.
    void TeleportTo(Vec3 place, Hand hand = kMainHand) const;

private:
    /// The space that the driver's poses are in.
    static Pose TrackingSpace();
};

}
