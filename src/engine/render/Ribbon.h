#pragma once

#include "engine/render/Mesh.h"

namespace qel {

struct RibbonEnd {
    Vec3 position;
    float width = 0;
    Vec4 colour{1};  ///< Linear.
    float u = 0;
};

/// Adds a straight strip that is turned to face `viewer`. Its v runs across it.
void AddRibbon(Geometry& geometry, Vec3 viewer, const RibbonEnd& from, const RibbonEnd& to);

}
