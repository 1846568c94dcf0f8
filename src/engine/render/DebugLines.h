#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Colour.h"
#include "engine/math/Rotation.h"
#include "engine/system/Service.h"

#include <memory>
#include <vector>

namespace qel {

class Mesh;

/// Lines in the world that the main camera shows for one frame, or for so many seconds. Without --debug, nothing.
class DebugLines : public Service<DebugLines> {
public:
    explicit DebugLines(bool enabled) : _enabled(enabled) {}

    static void Line(Vec3 from, Vec3 to, Colour colour, float seconds = 0);
    static void Circle(Vec3 centre, Vec3 normal, float radius, Colour colour, float seconds = 0);
    static void Sphere(Vec3 centre, float radius, Colour colour, float seconds = 0);
    static void Box(const Pose& centre, Vec3 size, Colour colour, float seconds = 0);

    // For the engine

    /// Null if there are no lines.
    std::shared_ptr<Mesh> MeshSeenFrom(Vec3 viewer);
    void DropExpired();

private:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Colour colour;
        double until;
    };

    bool _enabled;
    std::vector<Segment> _segments;
    std::shared_ptr<Mesh> _mesh;
};

}
