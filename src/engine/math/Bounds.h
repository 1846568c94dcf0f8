#pragma once

#include "engine/math/Vector.h"

namespace qel {

/// A box along the axes. It starts empty, and holds nothing until it encapsulates something.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds FromCentre(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 centre() const { return isEmpty() ? Vec3() : (min + max) * 0.5f; }
    Vec3 size() const { return isEmpty() ? Vec3() : max - min; }
    Vec3 extents() const { return size() * 0.5f; }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other);

    /// The surface counts as inside.
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;

    /// The smallest box around this one after it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

}
