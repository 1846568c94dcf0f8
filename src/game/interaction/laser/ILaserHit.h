#pragma once

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"

namespace qel {

class LaserBeam;

/// For a component that answers a laser. It is told in every frame that a beam ends on a collider of its object.
class ILaserHit {
public:
    /// `bouncesLeft` is how many segments the beam has left after the one that hit.
    virtual void OnLaserHit(LaserBeam& beam, Vec3 point, Vec3 direction, Vec3 normal, Colour colour,
                            int bouncesLeft) = 0;

protected:
    ~ILaserHit() = default;
};

}
