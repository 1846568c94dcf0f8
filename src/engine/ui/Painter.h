#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Polygon.h"

namespace qel {

/// Turns what a canvas's graphics draw into one mesh in the world, with a sub-mesh wherever the texture changes.
class Painter {
public:
    struct Batch {
        const Material* material = nullptr;  ///< Null is the plain one.
        PropertyBlock values;
    };

    /// Paints a whole canvas, in place of what `geometry` held.
    void PaintCanvas(const Canvas& canvas, Geometry& geometry);

    /// One for each sub-mesh.
    std::span<const Batch> batches() const { return std::span(_batches).first(_batchCount); }

    // For a graphic. It says what to fill with, and then fills shapes in its own space.

    void UsePicture(const std::shared_ptr<Texture>& texture, const Material* material = nullptr);
    void UseGlyphs(const std::shared_ptr<Texture>& distanceField);
    void Fill(Polygon polygon, Colour colour);

private:
    void BeginBatch();
    void ClipToWindow(Polygon& polygon) const;

    Geometry* _geometry = nullptr;
    const Transform* _space = nullptr;
    Canvas::Setting _setting;
    Batch _wanted;

    std::vector<Batch> _batches;  ///< Those beyond the count are kept for their memory.
    size_t _batchCount = 0;
};

}
