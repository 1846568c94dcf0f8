#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Texture;

/// Takes a picture of all that is round it, in the first frame that is drawn with it. Shiny surfaces reflect the
/// picture of the probe that is nearest to the camera or, without any, the sky.
class ReflectionProbe : public Component {
public:
    static void Describe(TypeBuilder<ReflectionProbe>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// Only shaders can read the picture: its pixels stay clear.
    const std::shared_ptr<Texture>& cubeMap();

    void OnEnable() override;
    void OnDisable() override;

    LayerMask cullingMask = LayerMask::Of(kDefaultLayer);

private:
    std::shared_ptr<Texture> _cubeMap;
};

/// A clear cube for the renderer to draw reflections into.
std::shared_ptr<Texture> MakeReflectionCube();

}
