#pragma once

#include "engine/animation/LookAtRig.h"
#include "engine/scene/Component.h"

namespace qel {

class Animator;

/// Turns an animated character's head and eyes towards the player's play area, with a weight that eases in and out.
class IKHandling final : public Component {
public:
    static void Describe(TypeBuilder<IKHandling>& type);

    Ref<Animator> anim;
    float lookWeight = 0;
    float lookSmoother = 3;
    bool lookAtEnabled = false;
    Ref<Transform> lookTarget;

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void OnAnimatorIK(LookAtGoal& goal);

    Ref<Animator> _listened;
};

}
