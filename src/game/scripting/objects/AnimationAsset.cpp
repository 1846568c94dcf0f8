/*
 * Sets a named trigger on an animator, which is looked up on the linked object at first need and
 * then kept.
 */
#include "game/scripting/objects/AnimationAsset.h"

#include "engine/animation/Animator.h"

namespace qel {

void AnimationAsset::Describe(TypeBuilder<AnimationAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_animatorObject", &AnimationAsset::_animatorObject)
        .Field("_triggerName", &AnimationAsset::_triggerName)
        .Field("_triggerOnEnter", &AnimationAsset::_triggerOnEnter)
        .Field("_triggerOnExit", &AnimationAsset::_triggerOnExit);
}

void AnimationBehaviour::TriggerIf(bool isWanted)
{
    // The link is checked before isWanted, so a missing object is logged even by a call that would
    // not fire the trigger.
    if (!_animator && !_animatorObject)
        return Log::Info("AnimatorAsset: Animator object link missing in timeline block '{}' on timeline '{}'",
                         blockName(), timelineName());

    if (!_animator)
        _animator = _animatorObject->GetComponent<Animator>();
    if (_animator && isWanted)
        _animator->SetTrigger(asset()._triggerName);
}

}
