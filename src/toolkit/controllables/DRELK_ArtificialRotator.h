#pragma once

#include "toolkit/controllables/ArtificialControllable.h"
#include "toolkit/grab/attach/DRELK_RotateTransformGrabAttach.h"

namespace qel {

/// A dial, a crank, a lever or a door, hinged at its object's origin.
class DRELK_ArtificialRotator final : public ArtificialControllable {
public:
    static void Describe(TypeBuilder<DRELK_ArtificialRotator>& type);

    DRELK_ArtificialRotator() : ArtificialControllable({0, 90}) {}

    float twiddleAngle = 0;    ///< The turning, either way, that completes a twiddle. Zero looks for none.
    float twiddleTimeout = 0;  ///< A longer pause, in seconds, starts the count again.
    bool twiddleOnlyWhenGrabbed = false;
    std::vector<Ref<DRELK_BaseControllable>> lockOutControllable;  ///< It cannot be held while one of these is.
    bool freeRotate = false;

    Signal TwiddleCompleted;

    /// Glides to an angle.
    void SetRotation(float degrees, float seconds) const { attach().MoveTo(degrees, seconds); }

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    DRELK_RotateTransformGrabAttach& attach() const override;
    bool hasLimits() const override { return !freeRotate; }
    void EmitEvents() override;
    void CountTwiddle(float degrees);
    Routine ApplyLockOut();

    DRELK_RotateTransformGrabAttach::RotationType _rotationType{};
    bool _includeFollowAttachPoint = false;

    double lastTouchedTime = 0;
    float twiddleTotalAngle = 0;
    float _previousValue = 0;
};

}
