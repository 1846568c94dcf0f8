#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Light;
class MeshRenderer;

/// A tray that holds on to the coins and soap boxes that land in its trigger.
class ParentChildren final : public Component {
public:
    void OnTriggerEnter(Collider& collider) override;
    void OnTriggerExit(Collider& collider) override;
};

/// Switches another mesh renderer on and off with the one beside it.
class setLinkedMeshRendererActive final : public Component {
public:
    static void Describe(TypeBuilder<setLinkedMeshRendererActive>& type);

    Ref<MeshRenderer> meshRendToSet;

    void OnFrame() override;
};

/// Shortens a torch's beam while the torch is in a socket.
class TorchBeamColliderControl final : public Component {
public:
    static void Describe(TypeBuilder<TorchBeamColliderControl>& type);

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& collider) override;
    void OnTriggerExit(Collider& collider) override;

private:
    std::string _colliderName = "TorchPlugTrigger";
    float _beamSize = 5;

    Ref<Light> _light;
    std::optional<float> _savedBeamSize;  ///< Only while it is shortened.
};

}
