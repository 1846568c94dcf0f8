#pragma once

#include "game/debug/DebugParameterItem.h"

namespace qel {

class DRELK_PolicyList;
class HeadsetCollision;
class Image;

/// Counts down while the head is inside the level, and then moves it back to where the play area's origin was.
class PlayerPositionReset final : public Component {
public:
    static void Describe(TypeBuilder<PlayerPositionReset>& type);

    void SetEnable(bool enable);
    void ResetToValidPosition();
    bool ValidTarget(const Collider* collider) const;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void CollisionDetected(Ref<Collider> collider);
    void CollisionEnded(Ref<Collider> collider);
    void ShowTimer(bool show) const;

    Ref<HeadsetCollision> headsetCollision;
    Ref<DRELK_PolicyList> targetListPolicy;
    Ref<Object> _resetTimerRoot;
    Ref<Image> _resetTimerImage;
    float _timerAppearDelay = 2;
    float _timerDelay = 3;
    bool _enable = true;

    bool _headsetBadPosition = false;
    float _collisionTimer = 0;
    DebugParameterFunction _func;
};

}
