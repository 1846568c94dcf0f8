/*
 * Vector geometry built on Normalised, whose zero for a vector without direction carries through:
 * projecting on a zero axis gives zero, and reflecting in one changes nothing.
 */
#include "engine/math/Vector.h"

namespace qel {

Vec3 ClampLength(Vec3 v, float maxLength)
{
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep)
{
    return Distance(current, target) <= maxStep ? target : current + Normalised(target - current) * maxStep;
}

Vec3 ProjectOnAxis(Vec3 v, Vec3 axis)
{
    const Vec3 direction = Normalised(axis);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal)
{
    return v - ProjectOnAxis(v, normal);
}

Vec3 Reflect(Vec3 v, Vec3 normal)
{
    return v - 2.f * ProjectOnAxis(v, normal);
}

Vec3 Perpendicular(Vec3 v)
{
    const Vec3 direction = Normalised(v);
    // Near the vertical, kUp is almost parallel to the direction and their cross product shrinks,
    // so kRight is flattened against it instead. A zero vector gives a zero cross product, and
    // then kRight is the answer.
    const Vec3 across =
        Normalised(std::abs(direction.y) < 0.9f ? Cross(kUp, direction) : ProjectOnPlane(kRight, direction));
    return across == Vec3() ? kRight : across;
}

float Angle(Vec3 from, Vec3 to)
{
    // The arc tangent stays exact near 0 and 180 degrees, where the arc cosine does not.
    const float sine = Length(Cross(from, to));
    const float cosine = Dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    if (deltaTime <= 0)
        return current;

    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // The speed limit works by pulling the target closer: from here on, current - offset stands in
    // for it.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + frequency * offset) * deltaTime;
    // This is the spring's exact solution over `deltaTime`, so a long frame does not make it
    // unstable.
    const Vec3 next = current - offset + (offset + drift) * decay;

    // Once past the target, as seen from `current`, it lands there at rest.
    if (Dot(target - current, next - target) > 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return next;
}

}
