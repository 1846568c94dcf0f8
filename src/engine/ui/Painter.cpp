/*
 * Gathers the polygons of a canvas into one geometry, split into batches by material and values.
 * PaintCanvas sets the space and setting of each graphic before it paints. The graphic then
 * chooses a picture or glyphs and calls Fill, which clips, begins a batch if needed and adds
 * triangles. Each batch has the submesh of the same index, which the renderer relies on.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Graphic.h"

namespace qel {
namespace {

constexpr PropertyId kGlyphs = "_Glyphs";

}

void Painter::PaintCanvas(const Canvas& canvas, Geometry& geometry)
{
    geometry.vertices.clear();
    geometry.indices.clear();
    geometry.subMeshes.clear();
    _geometry = &geometry;
    _batchCount = 0;

    canvas.ForEachGraphic([&](Graphic& graphic, const Canvas::Setting& setting) {
        _space = &graphic.transform();
        _setting = setting;
        graphic.Paint(*this);
    });
}

void Painter::UsePicture(const std::shared_ptr<Texture>& texture, const Material* material)
{
    _wanted.material = material;
    _wanted.values.Clear();
    if (texture)
        _wanted.values.SetTexture(Material::kMainTexture, texture);
}

void Painter::UseGlyphs(const std::shared_ptr<Texture>& distanceField)
{
    UsePicture(distanceField);
    // Must follow UsePicture, which clears the values.
    _wanted.values.SetFloat(kGlyphs, 1);
}

void Painter::BeginBatch()
{
    if (_batchCount > 0 && batches().back().material == _wanted.material && batches().back().values == _wanted.values)
        return;
    _batches.resize(std::max(_batches.size(), ++_batchCount));
    _batches[_batchCount - 1] = _wanted;
    _geometry->subMeshes.push_back({uint32_t(_geometry->indices.size()), 0});
}

void Painter::ClipToWindow(Polygon& polygon) const
{
    const Area window = _setting.window->area();
    // Takes points from the graphic's space through the world into the window's, so that a turned
    // or scaled view still clips along its own edges.
    const Mat4 toWindow = glm::inverse(_setting.window->transform().matrix()) * _space->matrix();
    for (const int axis : {0, 1}) {
        polygon.Clip([&](Vec2 point) { return (toWindow * Vec4(point, 0, 1))[axis] - window.min[axis]; });
        polygon.Clip([&](Vec2 point) { return window.max[axis] - (toWindow * Vec4(point, 0, 1))[axis]; });
    }
}

void Painter::Fill(Polygon polygon, Colour colour)
{
    if (_setting.window)
        ClipToWindow(polygon);
    // Returning before BeginBatch keeps a shape that cannot be seen from splitting a batch or
    // leaving an empty submesh.
    if (polygon.corners().size() < 3 || colour.a <= 0)
        return;

    BeginBatch();
    const auto first = uint32_t(_geometry->vertices.size());
    const Vec4 light = colour.WithAlpha(colour.a * _setting.alpha).linear();
    for (const Polygon::Corner& corner : polygon.corners()) {
        const auto index = uint32_t(_geometry->vertices.size());
        _geometry->vertices.push_back(
            {.position = _space->TransformPoint(Vec3(corner.position, 0)), .uv = corner.uv, .colour = light});
        // A fan from the first corner, which needs a convex polygon: four corners give (0, 1, 2)
        // and (0, 2, 3).
        if (index >= first + 2) {
            _geometry->indices.insert(_geometry->indices.end(), {first, index - 1, index});
            _geometry->subMeshes.back().indexCount += 3;
        }
    }
}

}
