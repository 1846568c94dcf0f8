#pragma once

#include "engine/math/Rotation.h"

#include <LinearMath/btTransform.h>

// Bullet's arithmetic does not care which hand the axes have, so nothing is mirrored on the way.

namespace qel {

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose)
{
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform)
{
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}
