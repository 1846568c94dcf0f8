#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace qel {

/// The identity unless told otherwise. A positive turn is clockwise when seen from the tip of its axis.
using Quat = glm::quat;

inline Quat Inverse(Quat q)
{
    return glm::conjugate(q);
}
inline bool IsFinite(Quat q)
{
    return std::isfinite(glm::dot(q, q));
}

Quat AngleAxis(float degrees, Vec3 axis);

/// The axis of the shortest turn that gives `q`, with its angle in degrees as the length.
Vec3 RotationVector(Quat q);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler({x, y, z});
}

/// Each in 0..360. Looking straight up or down, z is 0.
Vec3 EulerAngles(Quat q);

/// Points z along `forward`, and y as close to `up` as it can. No direction gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

/// In 0..180.
float Angle(Quat from, Quat to);

/// The short way round. `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Keeps the length of `from`.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

/// Scales, then rotates, then translates.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

/// A place and a facing.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    bool operator==(const Pose&) const = default;
};

inline Pose Inverse(const Pose& pose)
{
    return {Inverse(pose.rotation) * -pose.position, Inverse(pose.rotation)};
}

}
