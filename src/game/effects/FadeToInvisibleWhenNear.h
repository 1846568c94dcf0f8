#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Material;
class Renderer;

/// Fades its object out as the head comes near, and then hides it.
class FadeToInvisibleWhenNear final : public Component {
public:
    static void Describe(TypeBuilder<FadeToInvisibleWhenNear>& type);

    Ref<Transform> cameraOverride;
    float fadeStartDistance = 1;
    float fadeEndDistance = 0.4f;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::shared_ptr<Material> material;
    Ref<Renderer> renderer;
    float startOpacity = 0;
    bool invisible = false;
    bool activated = false;
};

}
