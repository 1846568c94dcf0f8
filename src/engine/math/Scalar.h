#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qel {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees)
{
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / kPi);
}

/// Unlike std::clamp, this is defined for limits in the wrong order: the lower one is tested first.
constexpr float Clamp(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// Zero counts as positive.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.f : -1.f;
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, in 0..1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep);

/// Wraps into 0..length, excluding `length`.
float Repeat(float value, float length);

/// Runs from 0 to `length` and back.
float PingPong(float value, float length);

/// The shortest turn between two angles, in -180..180 degrees. A half turn is positive.
float DeltaAngle(float from, float to);

/// A critically damped spring that gets close in about `smoothTime` seconds and never overshoots.
/// `velocity` is its state: keep it between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

}
