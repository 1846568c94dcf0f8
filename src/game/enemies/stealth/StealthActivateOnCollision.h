#pragma once

#include "engine/scene/Component.h"

namespace qel {

class RigidBody;
class StealthObject;

/// A prop to throw: it draws the agents' attention while it moves, and for a while after it last moved or struck
/// something hard. It never does while it settles in its first two seconds.
class StealthActivateOnCollision final : public Component {
public:
    static void Describe(TypeBuilder<StealthActivateOnCollision>& type);

    void StartAttract();

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    static constexpr float kSettleTime = 2;

    float _minimumCollisionForce = 10;  ///< Newtons: a harder impact attracts attention.
    float _activationTime = 10;         ///< Seconds that it attracts attention after the last trigger.
    float _minSpeed = 0.1f;             ///< Metres a second: moving faster attracts attention.

    Ref<StealthObject> _stealthObject;
    Ref<RigidBody> _rigidBody;
    float _attractTimer = 0;
    float _lifeTimer = 0;
};

}
