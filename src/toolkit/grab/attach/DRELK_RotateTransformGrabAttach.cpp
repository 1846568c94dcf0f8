/*
 * Converts between hand poses, object rotations and degrees about one axis of the object.
 * HandTravel yields the change between two hand poses, and Measure reads the angle that the object
 * has now. Both work from home(), the pose at 0.
 */
#include "toolkit/grab/attach/DRELK_RotateTransformGrabAttach.h"

namespace qel {
namespace {

/// Nearer to the axis than this, in metres, the least tremor would spin it.
constexpr float kShortestArm = 0.015f;

}

void DRELK_RotateTransformGrabAttach::Describe(TypeBuilder<DRELK_RotateTransformGrabAttach>& type)
{
    using T = DRELK_RotateTransformGrabAttach;
    type.Base<AxisGrabAttach>()
        .Field("rotationType", &T::rotationType)
        .Field("_freeRotate", &T::_freeRotate)
        .Field("_includeFollowAttachPoint", &T::_includeFollowAttachPoint);
}

float DRELK_RotateTransformGrabAttach::Measure(float guess) const
{
    // Adds the turn still missing from the guess, which keeps full turns: with a guess of 350 and
    // the object at 10 degrees, 20 is missing and the result is 370.
    return guess +
           Dot(RotationVector(Inverse(PoseAt(guess).rotation) * transform().localRotation()), DirectionOf(axis));
}

float DRELK_RotateTransformGrabAttach::HandTravel(const Pose& before, const Pose& now) const
{
    const Vec3 hinge = home().rotation * DirectionOf(axis);
    const Vec3 from = ProjectOnPlane(before.position - home().position, hinge);
    const Vec3 to = ProjectOnPlane(now.position - home().position, hinge);
    const float around = std::min(Length(from), Length(to)) < kShortestArm ? 0 : SignedAngle(from, to, hinge);
    if (rotationType == RotationType::FollowAttachPoint)
        return around;

    Vec3 wrist = hinge;
    if (rotationType != RotationType::MovementAngle)
        wrist = now.rotation * (rotationType == RotationType::FollowLongitudinalAxis ? kForward
                                : rotationType == RotationType::FollowLateralAxis    ? kRight
                                                                                     : kUp);
    // The sign keeps the direction when the wrist's axis points against the hinge: 10 degrees
    // about the hinge then read as -10 about the wrist, and come out as 10 again.
    const float twist = Dot(RotationVector(now.rotation * Inverse(before.rotation)), wrist) * Sign(Dot(wrist, hinge));
    return _includeFollowAttachPoint ? twist + around : twist;
}

}
