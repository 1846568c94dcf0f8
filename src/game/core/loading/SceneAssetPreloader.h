#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Has no behaviour: holding the assets makes them load with its scene, and stay for as long.
class SceneAssetPreloader final : public Component {
public:
    static void Describe(TypeBuilder<SceneAssetPreloader>& type)
    {
        type.Field("assetsToPreload", &SceneAssetPreloader::assetsToPreload);
    }

    std::vector<std::shared_ptr<Asset>> assetsToPreload;
};

}
