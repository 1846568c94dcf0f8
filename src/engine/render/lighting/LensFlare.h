#pragma once

#include "engine/render/Renderer.h"

namespace qel {

/// The glare round a bright point. It is drawn over everything, for as long as the point itself can be seen.
class LensFlare : public Renderer {
public:
    static void Describe(TypeBuilder<LensFlare>& type);

    LensFlare() { castsShadows = false; }

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

    float brightness = 1;
    Colour colour = kWhite;
    float size = 0.5f;          ///< Its width, as a fraction of its distance.
    float sourceRadius = 0.1f;  ///< Of the lamp that it stands for, which does not hide it.
};

}
