#pragma once

#include "toolkit/rig/PlayerRig.h"

namespace qel {

/// Gives the head and both controllers a trigger, so that a level can feel them.
class CreatePlayerColliders final : public Component {
public:
    void OnCreate() override { PlayerRig::SwitchWithSetup(*this); }
    void OnFirstFrame() override;
    void OnDestroy() override { PlayerRig::StopSwitchingWithSetup(*this); }
};

}
