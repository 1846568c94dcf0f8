#pragma once

#include "engine/scene/Component.h"

// Small components that show or log what is going on.

namespace qel {

class Camera;
class Label;

/// Shows the main camera's clip planes.
class DebugNearFarPlanes final : public Component {
public:
    static void Describe(TypeBuilder<DebugNearFarPlanes>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Label> text;
    Ref<Camera> camera;
};

/// Logs when its object is switched on and off.
class DebugEnable final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}
