#pragma once

#include "engine/math/Colour.h"

namespace qel {

/// One live particle, in the space of its system. Its size and colour are those that it was born with.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Colour colour = kWhite;
    float size = 1;      ///< Metres across, whatever the scale of its system.
    float rotation = 0;  ///< Degrees, clockwise as it is seen.
    float spin = 0;      ///< Degrees per second.
    float age = 0;
    float lifetime = kInfinity;

    /// How much of its life has passed, in 0..1.
    float progress() const { return age / lifetime; }
};

}
