#pragma once

#include "engine/math/Scalar.h"

#include <glm/glm.hpp>

// Space is left-handed and in metres: x right, y up, z forward. Angles are in degrees.

namespace qel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight(1, 0, 0);
inline constexpr Vec3 kUp(0, 1, 0);
inline constexpr Vec3 kForward(0, 0, 1);

inline float Dot(Vec3 a, Vec3 b)
{
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}
inline float Length(Vec2 v)
{
    return glm::length(v);
}
inline float Length(Vec3 v)
{
    return glm::length(v);
}
inline float LengthSquared(Vec3 v)
{
    return Dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b)
{
    return Length(b - a);
}
inline bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Without its vertical part.
inline Vec3 Horizontal(Vec3 v)
{
    return {v.x, 0, v.z};
}

/// `t` is clamped to 0..1.
inline Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// A vector too short to have a direction gives zero.
inline Vec3 Normalised(Vec3 v)
{
    const float length = Length(v);
    return length > 1e-6f ? v / length : Vec3();
}

Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 ProjectOnAxis(Vec3 v, Vec3 axis);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);

/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);

/// In 0..180. Zero if either has no direction.
float Angle(Vec3 from, Vec3 to);

/// As Angle, but negative if the turn is anticlockwise when seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

}
