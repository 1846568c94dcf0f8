/*
 * Brings an object a share of the way to its leader's pose, where a share of 1 lands on it at
 * once.
 */
#include "toolkit/rig/TransformFollower.h"

#include "toolkit/rig/PlayerRig.h"

namespace qel {

void TransformFollower::Describe(TypeBuilder<TransformFollower>& type)
{
    type.Field("target", &TransformFollower::target)
        .Field("turning", &TransformFollower::turning)
        .Field("lag", &TransformFollower::lag);
}

void TransformFollower::Follow(float share)
{
    const Transform* leader = target ? target.get() : PlayerRig::headset();
    if (!leader)
        return;

    transform().setPosition(Lerp(transform().position(), leader->position(), share));
    if (turning != Turning::None) {
        // Heading takes the leader's yaw alone, so tilting the head does not tilt the object.
        const Quat facing = turning == Turning::Full ? leader->rotation() : Euler(0, leader->eulerAngles().y, 0);
        transform().setRotation(Slerp(transform().rotation(), facing, share));
    }
}

}
