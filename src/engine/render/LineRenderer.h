#pragma once

#include "engine/render/Renderer.h"

namespace qel {

class Mesh;

/// A strip through its points that faces the camera. Width, colour and u run evenly from its start to its end.
class LineRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    LineRenderer() { castsShadows = false; }

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
    bool worldSpace = true;
    float startWidth = 0.01f;
    float endWidth = 0.01f;
    Colour startColour = kWhite;
    Colour endColour = kWhite;

private:
    Vec3 PointInWorld(size_t index) const;

    std::shared_ptr<Mesh> _mesh;
};

}
