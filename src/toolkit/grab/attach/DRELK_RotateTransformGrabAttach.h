#pragma once

#include "toolkit/grab/attach/AxisGrabAttach.h"

namespace qel {

/// Turns the object about its axis, through its origin.
class DRELK_RotateTransformGrabAttach final : public AxisGrabAttach {
public:
    /// What of the hand's movement turns it.
    enum class RotationType {
        FollowAttachPoint,        ///< Going round the axis, as with a lever or a crank.
        FollowLongitudinalAxis,   ///< Rolling the wrist, as with a key.
        FollowLateralAxis,        ///< Tipping it up and down.
        FollowPerpendicularAxis,  ///< Turning it left and right.
        MovementAngle,            ///< However it turns about the object's axis.
    };

    static void Describe(TypeBuilder<DRELK_RotateTransformGrabAttach>& type);

    RotationType rotationType = RotationType::FollowAttachPoint;
    bool _freeRotate = false;                ///< It may turn beyond its limits.
    bool _includeFollowAttachPoint = false;  ///< Going round the axis also counts, whatever the type.

    Pose PoseAt(float value) const override
    {
        return {home().position, home().rotation * AngleAxis(value, DirectionOf(axis))};
    }
    float Measure(float guess) const override;

private:
    float HandTravel(const Pose& before, const Pose& now) const override;
    bool isLimited() const override { return !_freeRotate; }
    bool turns() const override { return true; }
};

}
