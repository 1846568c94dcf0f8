#pragma once

#include "engine/math/Rotation.h"

#include <cstdint>

namespace qel {

/// A permuted congruential generator. Unlike the standard distributions, it gives the same numbers everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0);

    uint32_t Bits();

    /// In 0..1, excluding 1.
    float Value() { return float(Bits() >> 8) * 0x1p-24f; }
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// Excludes `high`. An empty range gives `low`.
    int Range(int low, int high);

    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// Every orientation equally likely.
    Quat Rotation();

private:
    uint64_t _state = 0;
};

}
