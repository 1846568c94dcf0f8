/*
 * Pauses the director on entry and leaves a ResumeTimeline on its object to end the pause. The
 * behaviour keeps hold of that component so that a later jump can destroy it first.
 */
#include "game/scripting/flow/DelayAsset.h"

#include "game/scripting/directors/ResumeTimeline.h"

namespace qel {

void DelayAsset::Describe(TypeBuilder<DelayAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_delayTime", &DelayAsset::_delayTime);
}

void DelayBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (wasLeft())
        return;

    director().Pause();
    _delayComponent = director().object().AddComponent<ResumeTimeline>();
    _delayComponent->Init(director(), asset()._delayTime);
    _addTime = Time::now();
    _addTimelinePos = director().time();
}

void DelayBehaviour::OnJumped(double sourceTime, double targetTime)
{
    TimelineBehaviour::OnJumped(sourceTime, targetTime);

    // The jump that led into this clip is reported after the enter, and must not cancel the delay
    // that it began.
    const bool jumpBeganDelay = Time::now() == _addTime && director().time() == _addTimelinePos;
    if (_delayComponent && !jumpBeganDelay)
        std::exchange(_delayComponent, nullptr)->Destroy();
}

}
