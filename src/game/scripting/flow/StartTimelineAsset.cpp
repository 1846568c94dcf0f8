/*
 * Lets a block on one timeline move the play head of another director, start that director, or do
 * both. Setup resolves the link and binds it to the behaviour's own copy of the jump target, which
 * OnBehaviourEnter then uses.
 */
#include "game/scripting/flow/StartTimelineAsset.h"

namespace qel {

void StartTimelineAsset::Describe(TypeBuilder<StartTimelineAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_timeline", &StartTimelineAsset::_timeline)
        .Field("_action", &StartTimelineAsset::_action)
        .Field("_position", &StartTimelineAsset::_position)
        .Operation("RefreshDirector", &StartTimelineAsset::RefreshDirector);
}

void StartTimelineAsset::RefreshDirector()
{
    // Without a behaviour, or when the link resolves to nothing, the jump keeps the director it
    // had.
    if (PlayableDirector* linked = _behaviour ? _behaviour->Resolve(_timeline) : nullptr)
        _behaviour->_position.setDirector(linked);
}

void StartTimelineAsset::CheckOn(const PlayableDirector& director) const
{
    if (const PlayableDirector* linked = _timeline.Resolve(director); linked && movesPlayHead())
        _position.CheckOn(*linked);
}

void StartTimelineBehaviour::Setup(const SceneReference<PlayableDirector>& timeline, const JumpTargetSelector& position)
{
    _timeline = Resolve(timeline);
    _position = position;
    _position.setDirector(_timeline.get());
}

void StartTimelineBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // The jump comes before Play, so that MovePlayHeadAndStart starts from the new position.
    if (_timeline && asset().movesPlayHead())
        _position.Jump();
    if (_timeline && asset().starts())
        _timeline->Play();
}

}
