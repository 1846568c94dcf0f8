#pragma once

#include "game/scripting/JumpTargetSelector.h"

namespace qel {

/// What a clip does when its condition is met: a jump, if it has a path.
class TimelineAction {
public:
    static void Describe(TypeBuilder<TimelineAction>& type);

    TimelineAction() = default;

    /// One that jumps nowhere. Throws without a behaviour.
    explicit TimelineAction(TimelineBehaviourBase* behaviour);

    TimelineBehaviourBase* behaviour() const { return _behaviour.get(); }
    void setBehaviour(TimelineBehaviourBase& behaviour);

    void PerformAction(PlayableDirector& director);

    const std::string& DebugString() const { return _jumpTarget.DebugString(); }

private:
    JumpTargetSelector _jumpTarget;
    Ref<TimelineBehaviourBase> _behaviour;
};

}
