#pragma once

#include "engine/xr/RigState.h"

namespace qel {

/// What stands behind the rig: a headset, a keyboard and mouse, or a script.
class RigDriver {
public:
    virtual ~RigDriver() = default;

    /// Fills in what is known before the first frame.
    virtual void Begin(RigState& state) = 0;

    /// Brings last frame's state up to date.
    virtual void Poll(RigState& state) = 0;

    virtual void Vibrate(Hand, float /*strength*/, float /*seconds*/) {}

    /// As Rig::Guide says, but in the space of the play area.
    virtual void Guide(Hand, const HeldWay&) {}

    /// As Rig::Refuse says.
    virtual void Refuse(Hand) {}

    /// As Rig::LookLevel says.
    virtual void LookLevel() {}

    virtual void SetFoveation(FoveationLevel) {}
};

}
