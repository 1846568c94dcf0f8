/*
 * Turns bones towards a goal over the animated pose and can undo it. Each turn is recorded with
 * the rotation before and after, so Relax restores a bone only if it still has the rotation that
 * Aim gave it.
 */
#include "engine/animation/LookAtRig.h"

namespace qel {

void LookAtRig::Describe(TypeBuilder<LookAtRig>& type)
{
    type.Field("body", &LookAtRig::_body).Field("head", &LookAtRig::_head).Field("eyes", &LookAtRig::_eyes);
}

void LookAtRig::Aim(const Transform& character, const LookAtGoal& goal)
{
    // The body goes first, because turning it carries along the bones below it, which then aim
    // from their new places.
    Aim(_body, goal.body, character, goal);
    Aim(_head, goal.head, character, goal);
    for (const Ref<Transform>& eye : _eyes)
        Aim(eye, goal.eyes, character, goal);
}

void LookAtRig::Aim(const Ref<Transform>& bone, float weight, const Transform& character, const LookAtGoal& goal)
{
    if (!bone || weight * goal.weight <= 0 || bone->position() == goal.position)
        return;
    // The angle limit shrinks with clamp: 0.5 gives 135 degrees from the character's forward.
    const Vec3 direction =
        RotateTowards(character.forward(), Normalised(goal.position - bone->position()), Lerp(180, 90, goal.clamp));

    const Quat before = bone->localRotation();
    bone->setRotation(Slerp(bone->rotation(), LookRotation(direction, character.up()), weight * goal.weight));
    _turns.push_back({bone, before, bone->localRotation()});
}

void LookAtRig::Relax()
{
    for (const Turn& turn : _turns)
        if (turn.bone && turn.bone->localRotation() == turn.after)
            turn.bone->setLocalRotation(turn.before);
    _turns.clear();
}

}
