/*
 * Eases a look-at weight in each physics step and writes it, with the target's position, into the
 * goal that the Animator hands round in its lookAtPass. It listens to that pass from OnEnable to
 * OnDisable.
 */
#include "game/enemies/robot/IKHandling.h"

#include "engine/animation/Animator.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void IKHandling::Describe(TypeBuilder<IKHandling>& type)
{
    using T = IKHandling;
    type.Field("lookWeight", &T::lookWeight)
        .Field("lookSmoother", &T::lookSmoother)
        .Field("lookAtEnabled", &T::lookAtEnabled);
}

void IKHandling::OnEnable()
{
    anim = GetComponent<Animator>();
    lookTarget = PlayerRig::playArea();
    if (anim) {
        anim->lookAtPass.Add(this, &IKHandling::OnAnimatorIK);
        // Kept apart from the public anim, so OnDisable leaves the animator that was joined even
        // if anim has changed since.
        _listened = anim;
    }
}

void IKHandling::OnDisable()
{
    if (_listened)
        _listened->lookAtPass.Remove(this, &IKHandling::OnAnimatorIK);
    _listened = nullptr;
}

void IKHandling::OnPhysicsStep()
{
    const float wanted = anim && anim->isEnabled() && lookAtEnabled ? 1.f : 0.f;
    // Each step closes a share of the remaining gap; with lookSmoother at 3, the share equals the
    // step's length in seconds. The clamp prevents overshooting.
    lookWeight += (wanted - lookWeight) * std::clamp(Time::kPhysicsStep * lookSmoother / 3, 0.f, 1.f);
}

void IKHandling::OnAnimatorIK(LookAtGoal& goal)
{
    if (!lookTarget)
        return;
    goal.position = lookTarget->position();
    goal.weight = lookWeight;
    goal.body = 0.2f;
    goal.head = 0.9f;
    goal.eyes = 1;
    goal.clamp = 1;
}

}
