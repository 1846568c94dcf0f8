/*
 * Steers a held body by giving it, on each physics step, the velocities that would bring it to its
 * place in the hand within that step. StartGrab records the offset, the play area and the gravity
 * setting that the later calls depend on.
 */
#include "toolkit/grab/attach/TrackingGrabAttach.h"

#include "engine/physics/RigidBody.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

constexpr float kTopSpeed = 15;   // Metres per second.
constexpr float kTopSpin = 2000;  // Degrees per second.

/// The play area only goes further than this in one step, in metres or degrees, by a teleport or a snap turn.
constexpr float kLongestStride = 0.2f;
constexpr float kWidestTurn = 10;

Pose PlayAreaPose()
{
    return PlayerRig::playArea() ? PlayerRig::playArea()->pose() : Pose();
}

}

void TrackingGrabAttach::StartGrab()
{
    auto& body = object().GetOrAddComponent<RigidBody>();
    body.setKinematic(false);
    _usedGravity = body.usesGravity();
    body.setUsesGravity(false);

    _inHand = PoseInHand();
    _playArea = PlayAreaPose();
    transform().setPose(hand()->attachPoint().pose() * _inHand);
    // Taken after the object has been moved into the hand, since the point is measured from its
    // new pose.
    TakeHold();
}

void TrackingGrabAttach::StopGrab(bool thrown)
{
    const PreviousState& previous = GetComponent<DRELK_InteractableObject>()->previousState;
    previous.RestoreParent(object());
    // Has to come before Launch, which does nothing to a kinematic body.
    previous.RestoreBody(object());
    if (auto* body = GetComponent<RigidBody>())
        body->setUsesGravity(_usedGravity);
    Launch(thrown);
}

void TrackingGrabAttach::OnPhysicsStep()
{
    auto* body = hand() ? GetComponent<RigidBody>() : nullptr;
    if (!body)
        return;

    const Pose wanted = hand()->attachPoint().pose() * _inHand;
    const Pose before = std::exchange(_playArea, PlayAreaPose());
    // After a jump the object is placed at once. This comes before KeepHold, which would otherwise
    // find the hand too far away and make it let go.
    if (Distance(before.position, _playArea.position) > kLongestStride ||
        Angle(before.rotation, _playArea.rotation) > kWidestTurn)
        transform().setPose(wanted);
    if (!KeepHold())
        return;

    // Velocities are those of the centre of mass.
    const Pose now = transform().pose();
    const Vec3 centre = Inverse(now) * body->centreOfMass();
    // With a step of 0.02 s, a gap of 0.03 m asks for 1.5 m/s, and one of 0.5 m for 25, which is
    // cut to 15.
    body->setVelocity(ClampLength((wanted * centre - now * centre) / Time::delta(), kTopSpeed));
    body->setAngularVelocity(
        ClampLength(RotationVector(wanted.rotation * Inverse(now.rotation)) / Time::delta(), kTopSpin));
}

}
