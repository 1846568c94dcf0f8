/*
 * Builds a strip of four vertices whose width runs at right angles both to its length and to the
 * line from its start to the viewer.
 */
#include "engine/render/Ribbon.h"

namespace qel {

void AddRibbon(Geometry& geometry, Vec3 viewer, const RibbonEnd& from, const RibbonEnd& to)
{
    const Vec3 along = Normalised(to.position - from.position);
    const Vec3 across = Normalised(Cross(along, viewer - from.position));
    const Vec3 normal = Cross(across, along);

    // Taken before the vertices are added, since the geometry may already hold other strips.
    const auto first = uint32_t(geometry.vertices.size());
    for (const RibbonEnd& end : {from, to})
        for (const float v : {0.f, 1.f})
            geometry.vertices.push_back(
                {end.position + across * ((v - 0.5f) * end.width), normal, Vec4(along, -1), {end.u, v}, end.colour});
    // Corners 0 and 1 belong to `from`, 2 and 3 to `to`. The two triangles share the edge from 1
    // to 2.
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3})
        geometry.indices.push_back(first + corner);
}

}
