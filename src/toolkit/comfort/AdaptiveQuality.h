#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Lowers the resolution when frames take too long, and raises it again when there is time to spare.
class AdaptiveQuality : public Component {
public:
    static void Describe(TypeBuilder<AdaptiveQuality>& type);

    bool drawDebugVisualisation = false;  ///< A gauge of the scale, low in the view. It needs --debug.

    float renderScale() const { return _scale; }

    /// Takes one frame's cost into account. It does so by itself, except headless, where no rule may follow the clock.
    void Adapt(float frameSeconds);

    void OnLateFrame() override;
    void OnDrawDebug() override;
    void OnDisable() override { SetScale(1); }

private:
    void SetScale(float scale);

    float _minimumScale = 0.7f;
    float _maximumScale = 1;
    float _budget = 1.f / 72;  ///< Seconds for a frame.

    float _scale = 1;
    int _streak = 0;  ///< Of slow frames or, below zero, of fast ones.
};

}
