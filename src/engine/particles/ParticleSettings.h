#pragma once

#include "engine/data/Describe.h"

namespace qel {

/// A number that is drawn anew for each particle. It is written as one number or as [least, most].
struct RandomRange {
    RandomRange(float value = 0) : least(value), most(value) {}

    float Draw() const;
    void Read(Reader& reader, const Json& json);

    float least, most;
};

/// A colour over 0..1. It is written as a list of [time, colour], and is white without any.
class Gradient {
public:
    Colour Evaluate(float time) const;
    void Read(Reader& reader, const Json& json);

private:
    struct Key {
        float time = 0;
        Colour colour;
    };

    std::vector<Key> _keys;
};

/// Where particles are born and which way they set off, in the emitter's own space.
struct EmitterShape {
    enum class Kind {
        Cone,    ///< From a disc, along z and fanning out by up to `angle`.
        Sphere,  ///< From within it, outwards.
        Ring,    ///< From a circle round z, outwards.
        Box,     ///< From within it, along z.
    };

    struct Birth {
        Vec3 position;
        Vec3 direction;
    };

    static void Describe(TypeBuilder<EmitterShape>& type);

    Birth Draw() const;

    Kind kind = Kind::Cone;
    float radius = 0;
    float angle = 25;
    Vec3 size{1};
};

/// So many particles at once, so many seconds into each cycle.
struct Burst {
    static void Describe(TypeBuilder<Burst>& type);

    float time = 0;
    int count = 0;
};

}
