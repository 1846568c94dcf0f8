/*
 * Turns successive poses into velocities, for drivers that report nothing else.
 */
#include "engine/xr/RigState.h"

namespace qel {

void DeviceState::MoveTo(const Pose& next, bool tracked, float seconds)
{
    // The first pose after tracking returns gives no velocity, as the jump to it is not a
    // movement.
    const bool moved = isTracked && tracked && seconds > 0 && next != pose;
    velocity = moved ? (next.position - pose.position) / seconds : Vec3();
    angularVelocity = moved ? RotationVector(next.rotation * Inverse(pose.rotation)) / seconds : Vec3();
    isTracked = tracked;
    if (tracked)
        pose = next;
}

}
