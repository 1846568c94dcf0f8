/*
 * Repaints the canvas's graphics into one mesh at each draw, and adds one entry to the draw list
 * for every batch.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"

namespace qel {

Bounds CanvasRenderer::bounds() const
{
    Bounds all;
    if (const auto* canvas = GetComponent<Canvas>()) {
        canvas->ForEachGraphic([&](const Graphic& graphic, const Canvas::Setting&) {
            const Area area = graphic.rectangle().area();
            all.Encapsulate(Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(graphic.transform().matrix()));
        });
    }
    return all;
}

void CanvasRenderer::Draw(DrawList& list)
{
    const Canvas& canvas = *GetComponent<Canvas>();
    if (!_mesh)
        _mesh = std::make_shared<Mesh>();
    _mesh->Edit([&](Geometry& geometry) { _painter.PaintCanvas(canvas, geometry); });

    sortingOrder = canvas.sortingOrder();
    const Material& plain =
        Graphics::Get().MaterialFor(canvas.isAlwaysOnTop() ? "Qel/InterfaceOnTop" : "Qel/Interface");
    // The painter adds a submesh with each new batch, so the index pairs them. Positions are
    // already in world space, and a batch without a material of its own gets the canvas's.
    for (size_t i = 0; const Painter::Batch& batch : _painter.batches())
        list.Add(_mesh, i++, Mat4(), batch.material ? batch.material : &plain, &batch.values);
}

}
