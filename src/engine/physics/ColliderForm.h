#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rotation.h"

namespace qel {

class Mesh;

/// A shape as it stands in the world, with its object's scale worked in.
struct ColliderForm {
    enum class Kind {
        None,
        Box,        ///< `size` is half of each edge.
        Capsule,    ///< `size.x` is the radius, and `size.y` half of the straight part, along y. A sphere has none.
        Hull,       ///< `size` scales the mesh.
        Triangles,  ///< Likewise.
    };

    static ColliderForm Sphere(Vec3 centre, float radius) { return Capsule(centre, centre, radius); }

    /// Between the centres of its two caps.
    static ColliderForm Capsule(Vec3 from, Vec3 to, float radius);

    Bounds bounds() const;
    bool operator==(const ColliderForm&) const = default;

    Kind kind = Kind::None;
    Pose pose;
    Vec3 size;
    const Mesh* mesh = nullptr;
};

}
