#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Keeps its object with another, in real time, so that it also follows while the game is paused.
class TransformFollower final : public Component {
public:
    enum class Turning { None, Heading, Full };

    static void Describe(TypeBuilder<TransformFollower>& type);

    Ref<Transform> target;  ///< The headset unless it is given another.
    Turning turning = Turning::Full;
    float lag = 0;  ///< Seconds in which it closes most of a gap.

    void OnEnable() override { Follow(1); }
    void OnLateFrame() override { Follow(lag > 0 ? 1 - std::exp(-Time::unscaledDelta() / lag) : 1); }

private:
    void Follow(float share);
};

}
