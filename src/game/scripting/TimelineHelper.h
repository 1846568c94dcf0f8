#pragma once

#include "engine/scene/Component.h"

namespace qel {

class CheckpointBehaviour;
class PlayableDirector;
class TimelineBehaviourBase;

/// Tells the clips of the director beside it about jumps and paused frames, and knows its checkpoints by name.
/// A flow-control track adds it.
class TimelineHelper final : public Component {
public:
    /// It keeps the behaviour for good, also after its graph is gone.
    void AddBehaviour(TimelineBehaviourBase& behaviour);

    /// The latest under a name wins.
    void AddCheckpoint(const std::string& checkpointName, CheckpointBehaviour& behaviour);

    /// Moves the play head to the start of that checkpoint clip, and neither plays nor pauses.
    void JumpToCheckpoint(const std::string& checkpointName);

    /// The behaviours hear of it late in the frame, and only of the last jump if there were several.
    void OnJumped(double originalTime, double jumpTargetTime);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void TellEach(FunctionRef<void(TimelineBehaviourBase&)> tell) const;

    std::vector<std::shared_ptr<TimelineBehaviourBase>> _behaviour;
    std::map<std::string, Ref<CheckpointBehaviour>> _checkpointDictionary;
    Ref<PlayableDirector> _director;
    bool _jumped = false;
    double _jumpSourceTime = 0;
    double _jumpTargetTime = 0;
};

}
