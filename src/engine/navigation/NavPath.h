#pragma once

#include "engine/math/Vector.h"

#include <memory>

class dtPathCorridor;

namespace qel {

class NavMesh;

/// A place on a mesh, and the way from there to a goal. It stays valid when the place strays from it.
class NavPath {
public:
    /// `position` must be on the mesh. It is the goal too, for now.
    NavPath(std::shared_ptr<const NavMesh> mesh, Vec3 position);
    ~NavPath();

    const NavMesh& mesh() const { return *_mesh; }
    Vec3 position() const;
    Vec3 goal() const;

    /// The next point at which the way bends, or the goal.
    Vec3 corner() const { return _corner; }
    float length() const { return _length; }

    /// `goal` must be on the mesh. If no way leads there, the nearest point that can be reached takes its place.
    void Plan(Vec3 goal);

    /// Goes as near to the point as it can, sliding along the mesh's edges.
    void MoveTo(Vec3 point);

    /// Whether one can walk there in a straight line.
    bool IsClear(Vec3 point) const;

private:
    void FindCorners();

    std::shared_ptr<const NavMesh> _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
    Vec3 _corner;
    float _length = 0;
};

}
