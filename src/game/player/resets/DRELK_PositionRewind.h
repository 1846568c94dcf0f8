#pragma once

#include "toolkit/locomotion/HeadsetCollision.h"

namespace qel {

class VaskBodyPhysics;

/// Holds off just after a change of time zone, and pauses the player's walking after each rewind.
class DRELK_PositionRewind final : public PositionRewind {
public:
    static void Describe(TypeBuilder<DRELK_PositionRewind>& type);

    bool RewindPosition() override;

private:
    Ref<VaskBodyPhysics> vaskBodyPhysics;
};

}
