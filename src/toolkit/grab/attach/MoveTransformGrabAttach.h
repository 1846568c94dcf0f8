/*
 * Turns a value into a point on the straight line through home(), and movement back into a value
 * by projecting it onto that line, so that whatever goes sideways does not count.
 */
#pragma once

#include "toolkit/grab/attach/AxisGrabAttach.h"

namespace qel {

/// Slides the object along its axis, in its parent's units.
class MoveTransformGrabAttach final : public AxisGrabAttach {
public:
    Pose PoseAt(float value) const override { return {home().position + direction() * value, home().rotation}; }
    float Measure(float) const override { return Dot(transform().localPosition() - home().position, direction()); }

private:
    Vec3 direction() const { return home().rotation * DirectionOf(axis); }

    float HandTravel(const Pose& before, const Pose& now) const override
    {
        return Dot(now.position - before.position, direction());
    }
};

}
