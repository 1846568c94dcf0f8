#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// A moving platform. It carries the play area for as long as the player's foot is in its trigger.
class Lift final : public Component {
public:
    void OnLateFrame() override;

    /// A trigger that is switched off makes no exit.
    void OnDisable() override
    {
        onLift = false;
        prevPosition = {};
    }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool onLift = false;
    Vec3 prevPosition;  ///< Zero while it is not known.
};

}
