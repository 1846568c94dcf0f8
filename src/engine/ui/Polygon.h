#pragma once

#include "engine/ui/Rectangle.h"

namespace qel {

/// A small convex shape with a texture stretched over it. Its corners run clockwise.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon(const Area& area, const Area& uvs, float cornerRadius = 0);

    std::span<const Corner> corners() const { return {_corners.data(), _count}; }

    /// Cuts off wherever `margin`, which must be linear, is negative.
    void Clip(FunctionRef<float(Vec2 position)> margin);

private:
    std::array<Corner, 40> _corners;
    size_t _count = 0;
};

}
