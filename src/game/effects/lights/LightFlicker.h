#pragma once

#include "engine/scene/Component.h"

namespace qel {

class LensFlare;
class Light;

/// Flickers a light and its lens flare by a moving average of random draws.
class LightFlicker final : public Component {
public:
    static void Describe(TypeBuilder<LightFlicker>& type);

    Ref<Light> light;  ///< External light to flicker; you can leave this null if you attach script to a light
    float minIntensity = 0;
    float maxIntensity = 2;
    Ref<LensFlare> flare;
    float minFlareIntensity = 0;
    float maxFlareIntensity = 2;
    int smoothing = 2;      ///< How much to smooth out the randomness; lower values = sparks, higher = lantern
    float disableTime = 0;  ///< Turn Off after time(Set Intensity to 0).  Zero stays on.

    void Reset();

    void Check() const override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    /// The last draws, oldest first from `_oldest`. It is made once, so a frame allocates nothing.
    std::vector<float> smoothQueue;
    size_t _oldest = 0;
    size_t _count = 0;
    float lastSum = 0;
    bool running = false;
    float elapsedTime = 0;
};

}
