/*
 * Float helpers for easing, wrapping and angles: PingPong and DeltaAngle fold what Repeat wraps,
 * and SmoothDamp runs the Vec3 spring along x alone.
 */
#include "engine/math/Scalar.h"

#include "engine/math/Vector.h"

namespace qel {

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length)
{
    if (!(length > 0))
        return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // For a tiny negative value, rounding can make this equal to `length`, which the range
    // excludes.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vec3 state(velocity, 0, 0);
    const Vec3 result = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), state, smoothTime, deltaTime, maxSpeed);
    velocity = state.x;
    return result.x;
}

}
