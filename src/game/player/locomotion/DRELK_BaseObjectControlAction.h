#pragma once

#include "toolkit/locomotion/ObjectControlAction.h"

namespace qel {

/// A stick action that blinks through the game's fade system.
class DRELK_BaseObjectControlAction : public ObjectControlAction {
protected:
    /// Cuts to black and fades back in over so many seconds, unless a fade that matters more is under way.
    static void Blink(float speed);
    static void ReleaseBlink(float speed);
};

}
