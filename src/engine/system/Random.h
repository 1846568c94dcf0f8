#pragma once

#include "engine/math/RandomGenerator.h"
#include "engine/system/Service.h"

namespace qel {

/// The one source of chance, so that the same seed and input give the same game.
/// Draw one number in each statement: C++ does not say in which order arguments are evaluated.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : _generator(seed) {}

    static RandomGenerator& generator() { return Get()._generator; }

    static float Value() { return generator().Value(); }
    static float Range(float low, float high) { return generator().Range(low, high); }

    /// Excludes `high`.
    static int Range(int low, int high) { return generator().Range(low, high); }

    static Quat Rotation() { return generator().Rotation(); }

private:
    RandomGenerator _generator;
};

}
