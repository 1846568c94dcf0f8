#pragma once

#include "engine/data/Asset.h"

namespace qel {

/// From "common/settings/Graphics". They are read as the first frame is drawn.
class GraphicsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<GraphicsSettings>& type);

    void OnLoaded() override;

    int samples = 4;            ///< For each pixel.
    int shadowSize = 1024;      ///< The side of each shadow map, in pixels.
    float shadowDistance = 40;  ///< How far from the camera the sun's shadows reach.
};

}
