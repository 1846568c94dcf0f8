/*
 * Declares a component that swaps its light's cookie at a set rate, through a routine that its
 * first frame starts.
 */
#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Light;
class Texture;

/// Plays a flip-book in its light's cookie.
class AnimateCookieTexture final : public Component {
public:
    enum class AnimMode { forwards, backwards, random };

    static void Describe(TypeBuilder<AnimateCookieTexture>& type);

    std::vector<std::shared_ptr<Texture>> textures;
    float fps = 15;
    AnimMode animMode = AnimMode::forwards;
    // The index on show. A value from the data chooses where the animation starts.
    int frameNr = 0;

    void Check() const override;
    void OnFirstFrame() override;

private:
    Routine Animate();

    Ref<Light> cLight;
};

}
