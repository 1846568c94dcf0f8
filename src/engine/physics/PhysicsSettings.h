#pragma once

#include "engine/data/Describe.h"
#include "engine/scene/Layers.h"

namespace qel {

class PhysicsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<PhysicsSettings>& type);

    /// From "common/settings/Physics". Content without one gets the defaults.
    static std::shared_ptr<const PhysicsSettings> Load();

    void OnLoaded() override;

    Vec3 gravity{0, -9.81f, 0};

    /// By layer name: the layers that it does not meet when the game starts. It holds both ways.
    std::map<std::string, LayerMask> ignoredLayers;
};

}
