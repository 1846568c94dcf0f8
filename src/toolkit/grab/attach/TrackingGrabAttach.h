#pragma once

#include "toolkit/grab/attach/DRELK_BaseGrabAttach.h"

namespace qel {

/// Drives the object's rigid body after the hand, so that walls and tables still stop it.
class TrackingGrabAttach final : public DRELK_BaseGrabAttach {
public:
    void OnPhysicsStep() override;

private:
    void StartGrab() override;
    void StopGrab(bool thrown) override;

    Pose _inHand;
    Pose _playArea;  ///< As of the last step.
    bool _usedGravity = true;
};

}
