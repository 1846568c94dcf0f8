#pragma once

#include "engine/physics/simulation/Fixture.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace qel {

/// Finds fixtures by where they are. Each has a leaf that is a little larger than itself, so small moves cost nothing.
/// The order of visits is not to be relied on.
class FixtureTree {
public:
    using Visit = FunctionRef<void(Fixture&)>;

    /// Adds it, or follows it. True if its leaf has changed.
    bool Place(Fixture& fixture);
    void Remove(Fixture& fixture);

    /// Rebuilds the tree if much has been added, which leaves it lopsided.
    void Balance();

    static bool AreNeighbours(const Fixture& a, const Fixture& b) { return Intersect(a.leaf->volume, b.leaf->volume); }
    void Around(const Fixture& fixture, Visit visit) const;
    void Within(const Bounds& bounds, Visit visit) const;

    /// In the way of a box that moves along the ray. A visit may shorten `length`.
    void Along(const Ray& ray, Vec3 extents, const float& length, Visit visit) const;

private:
    btDbvt _tree;
    int _added = 0;
};

}
