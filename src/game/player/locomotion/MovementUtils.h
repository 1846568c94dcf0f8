#pragma once

#include "toolkit/rig/PlayerRig.h"

namespace qel {

struct MovementUtils {
    /// Turns the play area about its own origin, so that the head faces the way from there to `position`.
    static void TurnToFace(Vec3 position)
    {
        if (Transform* playArea = PlayerRig::playArea()) {
            const Quat gaze = LookRotation(Horizontal(PlayerRig::headset()->localRotation() * kForward));
            playArea->setRotation(LookRotation(Horizontal(position - playArea->position())) * Inverse(gaze));
        }
    }
};

}
