/*
 * Turns a list of points into a ribbon mesh that is rebuilt for the viewpoint of each draw list.
 * Points are brought into world space first, so lengths, bounds and vertices share one space and
 * the mesh is drawn with no transform of its own.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"

namespace qel {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColour", &LineRenderer::startColour)
        .Field("endColour", &LineRenderer::endColour);
}

Vec3 LineRenderer::PointInWorld(size_t index) const
{
    return worldSpace ? points[index] : transform().TransformPoint(points[index]);
}

Bounds LineRenderer::bounds() const
{
    Bounds all;
    for (size_t i = 0; i < points.size(); ++i)
        all.Encapsulate(Bounds::FromCentre(PointInWorld(i), Vec3(std::max(startWidth, endWidth))));
    return all;
}

void LineRenderer::Draw(DrawList& list)
{
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Distance(PointInWorld(i - 1), PointInWorld(i));
    // No points, a single point or points that coincide give no length to divide by below. Written
    // as a negation, the test also turns away a length that is not a number.
    if (!(length > 0))
        return;

    const auto endAt = [&](size_t index, float u) {
        return RibbonEnd{PointInWorld(index), Lerp(startWidth, endWidth, u), Lerp(startColour, endColour, u).linear(),
                         u};
    };
    if (!_mesh)
        _mesh = std::make_shared<Mesh>();
    _mesh->Edit([&](Geometry& geometry) {
        geometry.vertices.clear();
        geometry.indices.clear();
        RibbonEnd from = endAt(0, 0);
        for (size_t i = 1; i < points.size(); ++i) {
            // With points at 0, 1 and 4 along a line, the length is 4 and u runs 0, 0.25, 1.
            const RibbonEnd to = endAt(i, from.u + Distance(from.position, PointInWorld(i)) / length);
            AddRibbon(geometry, list.viewpoint().position, from, to);
            from = to;
        }
    });
    list.Add(_mesh, 0, Mat4(), sharedMaterial().get());
}

}
