#pragma once

#include "engine/math/Rotation.h"

#include <openxr/openxr.h>

#include <memory>
#include <stdexcept>
#include <vector>

// What every file of this folder needs to talk to OpenXR. No header outside it includes this one.

namespace qel::openxr {

/// A call that the runtime refused.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws an Error that says what could not be done, and why.
void Require(XrResult result, std::string_view action);

template <class Handle, XrResult (*Destroy)(Handle)>
struct Destroyer {
    void operator()(Handle handle) const { Destroy(handle); }
};

template <class Handle, XrResult (*Destroy)(Handle)>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Destroyer<Handle, Destroy>>;

/// Asks for a list's length and then for the list. `list` takes the last three arguments of an xrEnumerate call.
template <class T, class List>
std::vector<T> Enumerate(std::string_view action, const List& list, T blank = {})
{
    uint32_t count = 0;
    Require(list(0, &count, nullptr), action);
    std::vector<T> items(count, blank);
    Require(list(count, &count, items.data()), action);
    return items;
}

// OpenXR is right-handed, with z backward. Mirroring in z takes either space to the other.

inline constexpr XrPosef kIdentity{{0, 0, 0, 1}, {0, 0, 0}};

inline Vec3 FromXr(XrVector3f v)
{
    return {v.x, v.y, -v.z};
}

inline Quat FromXr(XrQuaternionf q)
{
    return {q.w, -q.x, -q.y, q.z};
}

inline Pose FromXr(const XrPosef& pose)
{
    return {FromXr(pose.position), FromXr(pose.orientation)};
}

/// A mirror also reverses the sense of a turn.
inline Vec3 AngularFromXr(XrVector3f radians)
{
    return -FromXr(radians) * Degrees(1);
}

inline XrPosef ToXr(const Pose& pose)
{
    const Quat q = glm::normalize(pose.rotation);
    return {{-q.x, -q.y, q.z, q.w}, {pose.position.x, pose.position.y, -pose.position.z}};
}

}
