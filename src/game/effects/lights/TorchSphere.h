#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/system/PerRun.h"

namespace qel {

class Light;

/// Holds the scene's sun light.
class Sun final : public Component {
public:
    static Sun* Instance() { return _instance->get(); }

    void OnCreate() override { *_instance = this; }

private:
    static inline PerRun<Ref<Sun>> _instance;
};

/// The sphere that carries a torch's light volume, from the head out to where the beam lands. The torch is its parent
/// and shines along its own negative right axis. The sun is off while the sphere is on.
class TorchSphere final : public Component {
public:
    static void Describe(TypeBuilder<TorchSphere>& type);

    LayerMask raycastLayers = LayerMask::All();
    Ref<Light> lightToDisable;  ///< The sun's.
    float minDistance = 1;
    float farDistance = 0;
    float easeTime = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    Routine Ease();
};

}
