/*
 * Registers the animation types and adds the Animators service, whose Update then runs in the
 * engine's animation phase and drives each enabled animator.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animators.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/data/Types.h"

namespace qel {

void InstallAnimation(Engine& engine)
{
    Types::Get().Add<AnimationClip, AnimatorController, Animator, ParentConstraint>();

    Animators& animators = engine.AddService<Animators>();
    engine.during(Phase::Animation).Add([&animators] { animators.Update(); });
}

}
