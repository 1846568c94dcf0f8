#pragma once

#include "engine/render/Renderer.h"

namespace qel {

class Texture;

/// A picture on the unit square of its object's x and y, over everything else. A headset's compositor draws it, which
/// keeps it sharp. On any other display the cameras do.
class QuadOverlay : public Renderer {
public:
    static void Describe(TypeBuilder<QuadOverlay>& type);

    QuadOverlay() { castsShadows = allowsOcclusion = false; }

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Texture> texture;
};

}
