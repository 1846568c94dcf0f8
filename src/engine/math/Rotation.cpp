/*
 * Builds, measures and limits rotations, with angles in degrees at every entry point. The inverse
 * used here is a conjugate, so quaternions must be of unit length. Differences are measured
 * through RotationVector, and turns between directions go through AngleAxis.
 */
#include "engine/math/Rotation.h"

namespace qel {

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalised(axis);
    // An axis without direction means no turn, rather than NaN.
    return axis == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Vec3 RotationVector(Quat q)
{
    // `q` and `-q` are the same rotation, and flipping to a positive w picks the shorter turn: 240
    // degrees one way becomes 120 the other.
    const Vec3 axis = Vec3(q.x, q.y, q.z) * Sign(q.w);
    const float sine = Length(axis);
    return sine > 0 ? axis * (Degrees(2 * std::atan2(sine, std::abs(q.w))) / sine) : Vec3();
}

Quat Euler(Vec3 degrees)
{
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat q)
{
    const Vec3 right = q * kRight;
    const Vec3 up = q * kUp;
    const Vec3 forward = q * kForward;
    // How much of the forward direction is horizontal. It is never negative, so x comes out within
    // 90 degrees of level before wrapping, and -30 is returned as 330.
    const float level = std::hypot(forward.x, forward.z);

    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, y and z turn about the same line and `forward` no longer tells
    // them apart. The whole turn is given to y, read from `right`.
    if (level < 1e-4f)
        radians = {radians.x, std::atan2(-right.z, right.x), 0};

    // Rounding must not turn 0 into 359.9999.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(Degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalised(forward);
    if (z == Vec3())
        return {};
    const Vec3 x = Normalised(Cross(Normalised(up), z));
    // `forward` lies along `up`, or `up` is zero, so there is no sideways axis to build on.
    if (x == Vec3())
        return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 axis = Normalised(Cross(Normalised(from), Normalised(to)));
    // Opposite directions have no cross product, yet need a half turn, for which any perpendicular
    // axis will do. For equal directions the angle is 0, and the axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vec3() ? Cross(from, Perpendicular(from)) : axis);
}

float Angle(Quat from, Quat to)
{
    return Length(RotationVector(Inverse(from) * to));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Returning `to` itself makes repeated steps arrive exactly. With 90 degrees to go and a limit
    // of 30, `t` is a third. The test for 0 prevents a division by zero when the limit is
    // negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees)
{
    // Only the direction of `to` matters: the turn towards it is cut short and applied to `from`.
    return RotateTowards(Quat(), FromToRotation(from, to), maxDegrees) * from;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, is the same as scaling the point before it
    // is rotated.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}
