/*
 * Plays the timeline that belongs to a mode on the tool's director, provided that either hand
 * holds this very object. Button operations and other components come in through the same two
 * calls, PlayAnimation and StopAnimation.
 */
#include "game/interaction/multitool/KyrelProbexAnimation.h"

#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {

void KyrelProbexAnimation::KyrelAnimationType::Describe(TypeBuilder<KyrelAnimationType>& type)
{
    type.Field("_mode", &KyrelAnimationType::_mode).Field("_timelineAsset", &KyrelAnimationType::_timelineAsset);
}

void KyrelProbexAnimation::Describe(TypeBuilder<KyrelProbexAnimation>& type)
{
    using T = KyrelProbexAnimation;
    type.Field("_kyrelAnimation", &T::_kyrelAnimation)
        .Field("_kyrelDirector", &T::_kyrelDirector)
        .Operation("OnPress", &T::OnPress)
        .Operation("OnRelease", &T::OnRelease);
}

bool KyrelProbexAnimation::IsHeldBy(Hand hand) const
{
    const InteractGrab* grab = InteractGrab::Of(hand);
    // Compares addresses, so holding another tool of the same kind does not count.
    return grab && grab->grabbedObject() && &grab->grabbedObject()->object() == &object();
}

void KyrelProbexAnimation::PlayAnimation(Mode mode)
{
    if (!IsHeldBy(Hand::Left) && !IsHeldBy(Hand::Right))
        return;

    // Comes before the search, so a mode without an entry leaves the tool at rest instead of
    // running the former timeline.
    StopAnimation();
    // The first entry for a mode wins.
    const auto entry = std::ranges::find(_kyrelAnimation, mode, &KyrelAnimationType::_mode);
    if (entry != _kyrelAnimation.end() && _kyrelDirector)
        _kyrelDirector->Play(entry->_timelineAsset);
}

void KyrelProbexAnimation::StopAnimation()
{
    if (_kyrelDirector) {
        _kyrelDirector->Stop();
        _kyrelDirector->Evaluate();
    }
}

}
