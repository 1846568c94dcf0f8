/*
 * Turns a person's moves into poses, buttons and sticks on the scripted driver, and steps the
 * engine so that the game sees each change. Callers speak in world space while the driver's poses
 * are in tracking space, so each pose is converted through the headset's parent. The hand moves
 * all go through Move, and the larger acts, such as Grab, Throw and WalkTo, are built from the
 * smaller ones.
 */
#include "support/ScriptedPlayer.h"

#include "engine/Engine.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr float kArrived = 0.1f;

void Step()
{
    Engine::Get().Step(Time::kPhysicsStep);
}

int Frames(float seconds)
{
    // At least one frame, so that a move of no length still reaches its end and nothing divides by
    // zero.
    return std::max(int(std::lround(seconds / Time::kPhysicsStep)), 1);
}

}

Pose ScriptedPlayer::TrackingSpace()
{
    if (!PlayerRig::loaded())
        throw std::logic_error("there is no rig to play with");
    return PlayerRig::headset()->parent()->pose();
}

Vec3 ScriptedPlayer::feet() const
{
    return PlayerRig::feet();
}

Pose ScriptedPlayer::handPose(Hand hand) const
{
    return TrackingSpace() * driver().hands[hand].pose;
}

void ScriptedPlayer::Wait(float seconds) const
{
    for (int frame = 0; frame < Frames(seconds); ++frame)
        Step();
}

void ScriptedPlayer::LookAt(Vec3 target) const
{
    Pose& head = driver().head.pose;
    head.rotation = LookRotation(Inverse(TrackingSpace()) * target - head.position);
    Step();
}

void ScriptedPlayer::MoveHeadTo(Vec3 position, float seconds) const
{
    const Vec3 from = driver().head.pose.position;
    // Converted once, so if the rig moves meanwhile the head keeps to its place in the play area.
    // Move converts each frame instead, which holds a hand to its path in the world.
    const Vec3 to = Inverse(TrackingSpace()) * position;
    for (int frame = 1; frame <= Frames(seconds); ++frame, Step())
        driver().head.pose.position = Lerp(from, to, float(frame) / float(Frames(seconds)));
}

void ScriptedPlayer::Move(const std::function<Pose(float)>& path, float seconds, Hand hand) const
{
    // Counts from 1 so that the last frame lands on the end of the path: 4 frames give 0.25, 0.5,
    // 0.75 and 1.
    for (int frame = 1; frame <= Frames(seconds); ++frame, Step())
        driver().hands[hand].pose = Inverse(TrackingSpace()) * path(float(frame) / float(Frames(seconds)));
}

void ScriptedPlayer::Reach(Vec3 position, Hand hand, float seconds) const
{
    const Pose from = handPose(hand);
    Move([&](float t) { return Pose{Lerp(from.position, position, t), from.rotation}; }, seconds, hand);
}

void ScriptedPlayer::Turn(Vec3 pivot, Vec3 axis, float degrees, Hand hand, float seconds) const
{
    // The hand as seen from the pivot. Turning the pivot and putting this back on it swings the
    // hand round and turns the wrist by the same angle.
    const Pose arm = Inverse(Pose{pivot}) * handPose(hand);
    Move([&](float t) { return Pose{pivot, AngleAxis(degrees * t, axis)} * arm; }, seconds, hand);
}

void ScriptedPlayer::Aim(Vec3 target, Hand hand) const
{
    const Pose from = handPose(hand);
    const Quat aimed = LookRotation(target - from.position);

    // It gets there half way through, and then holds still for the beam to steady.
    Move([&](float t) { return Pose{from.position, Slerp(from.rotation, aimed, 2 * t)}; }, 0.4f, hand);
}

void ScriptedPlayer::Press(ControllerButton button, Hand hand) const
{
    driver().hands[hand].Press(button);
    Step();
}

void ScriptedPlayer::Release(ControllerButton button, Hand hand) const
{
    driver().hands[hand].Release(button);
    Step();
}

void ScriptedPlayer::Click(ControllerButton button, Hand hand) const
{
    Press(button, hand);
    Wait(0.05f);
    Release(button, hand);
}

void ScriptedPlayer::PushStick(Vec2 stick, float seconds, Hand hand) const
{
    driver().hands[hand].stick = stick;
    Wait(seconds);
    driver().hands[hand].stick = {};
    // One more frame, so that the game sees the stick centred.
    Step();
}

void ScriptedPlayer::Grab(Vec3 position, Hand hand) const
{
    Reach(position, hand);
    Press(ControllerButton::Grip, hand);
}

void ScriptedPlayer::LetGo(Hand hand) const
{
    Wait(0.25f);
    Release(ControllerButton::Grip, hand);
}

void ScriptedPlayer::Throw(Vec3 velocity, Hand hand) const
{
    // Covers velocity * swing in swing seconds, so the hand moves at the velocity asked for.
    const float swing = 8 * Time::kPhysicsStep;
    Reach(handPose(hand).position + velocity * swing, hand, swing);
    // Set on the driver directly, because Release would step a frame with the hand at rest. The
    // Reach below runs that frame with the hand still moving.
    driver().hands[hand].Release(ControllerButton::Grip);
    Reach(handPose(hand).position + velocity * Time::kPhysicsStep, hand, Time::kPhysicsStep);
}

bool ScriptedPlayer::WalkTo(Vec3 place, float seconds) const
{
    const auto distance = [&] { return Length(Horizontal(place - feet())); };
    for (int frame = 0; frame < Frames(seconds) && distance() > kArrived; ++frame) {
        // Eases off near the goal: full tilt from 0.5 away, 0.6 at 0.3, and never under 0.4.
        driver().hands.left.stick = {0, Clamp(2 * distance(), 0.4f, 1)};
        // Faces the place anew each frame, at head height to keep the gaze level. LookAt also runs
        // the frame.
        LookAt(Horizontal(place) + kUp * PlayerRig::headset()->position().y);
    }
    // Lets go of the stick, which takes two frames. The player may drift in them, so the check
    // below allows twice the distance.
    PushStick({}, 0);
    return distance() <= 2 * kArrived;
}

void ScriptedPlayer::TeleportTo(Vec3 place, Hand hand) const
{
    Press(ControllerButton::Stick, hand);
    // The stick stays pressed while the hand turns, and its release comes only after Aim has
    // finished.
    Aim(place, hand);
    Release(ControllerButton::Stick, hand);
}

}
