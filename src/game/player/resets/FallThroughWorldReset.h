#pragma once

#include "engine/scene/Component.h"

namespace qel {

class StageCheckpoint;
class VaskBodyPhysics;

/// Puts a player who has fallen out of the world back where their body last stood still, or at the latest checkpoint,
/// with the head over it.
class FallThroughWorldReset final : public Component {
public:
    static void Describe(TypeBuilder<FallThroughWorldReset>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _minimumZ = -500;  ///< A height.
    Vec3 _safePosition;

    Ref<StageCheckpoint> _safeCheckpoint;
    Ref<VaskBodyPhysics> _physics;
    Vec3 _lastStance;
};

}
