#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Painter.h"

namespace qel {

/// Draws the canvas beside it, which adds it. The canvas is painted only in frames in which it is seen.
class CanvasRenderer final : public Renderer {
public:
    CanvasRenderer() { castsShadows = false; }

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

private:
    Painter _painter;
    std::shared_ptr<Mesh> _mesh;
};

}
