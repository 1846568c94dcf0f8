#pragma once

#include "engine/math/Vector.h"
#include "engine/system/Ref.h"

#include <optional>

namespace qel {

class Object;

/// The wrist's roll and tilt, written just under the crosshair while the player turns it.
class WristDial {
public:
    /// In every frame: the angles in degrees while the wrist is being turned, or nothing.
    void Show(std::optional<Vec2> degrees);

private:
    Ref<Object> _dial;
    Vec2 _shown{1e9f};
    bool _broken = false;  ///< Its template could not be had, which has been said once.
};

}
