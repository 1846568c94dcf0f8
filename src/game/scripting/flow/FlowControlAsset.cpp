/*
 * Pauses the director at a clip's start or end, or loops the clip from its exit, depending on
 * _type.
 */
#include "game/scripting/flow/FlowControlAsset.h"

namespace qel {

using enum FlowControlAsset::FlowControlType;

void FlowControlAsset::Describe(TypeBuilder<FlowControlAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_type", &FlowControlAsset::_type);
}

void FlowControlBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (_type == PauseAtStart && !wasLeft())
        director().Pause();
}

void FlowControlBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    // Without a clip, wasLeft() is false and the pause still happens. Loop asks hasEntered()
    // instead, which also ensures that clip() is not null.
    if (_type == PauseAtEnd && !wasLeft())
        director().Pause();
    else if (_type == Loop && hasEntered())
        director().setTime(clip()->start);
}

}
