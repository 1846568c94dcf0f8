/*
 * Ties a jump to a behaviour and carries it out on the director it is given.
 */
#include "game/scripting/TimelineAction.h"

#include "game/scripting/TimelineBehaviourBase.h"

namespace qel {

void TimelineAction::Describe(TypeBuilder<TimelineAction>& type)
{
    type.Field("_jumpTarget", &TimelineAction::_jumpTarget);
}

TimelineAction::TimelineAction(TimelineBehaviourBase* behaviour)
{
    if (!behaviour)
        throw std::invalid_argument("Cannot create timeline action without behaviour");
    setBehaviour(*behaviour);
}

void TimelineAction::setBehaviour(TimelineBehaviourBase& behaviour)
{
    _behaviour = behaviour;
    _jumpTarget.setBehaviour(behaviour);
}

void TimelineAction::PerformAction(PlayableDirector& director)
{
    // Set at each call, since a director given outright goes before the behaviour's own.
    _jumpTarget.setDirector(&director);
    _jumpTarget.Jump();
}

}
