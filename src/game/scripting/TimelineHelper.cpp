/*
 * Collects the behaviours and named checkpoints of a director, and passes jumps and paused frames
 * on to the behaviours. OnJumped only records the two times, and OnLateFrame delivers them later.
 * OnCreate has to find the director first, since OnLateFrame does nothing without it.
 */
#include "game/scripting/TimelineHelper.h"

#include "engine/system/Failures.h"
#include "game/scripting/state/CheckpointAsset.h"

namespace qel {

void TimelineHelper::AddBehaviour(TimelineBehaviourBase& behaviour)
{
    auto shared = std::static_pointer_cast<TimelineBehaviourBase>(behaviour.shared_from_this());
    // A behaviour listed twice would be told of each jump twice.
    if (std::ranges::find(_behaviour, shared) == _behaviour.end())
        _behaviour.push_back(std::move(shared));
}

void TimelineHelper::AddCheckpoint(const std::string& checkpointName, CheckpointBehaviour& behaviour)
{
    _checkpointDictionary[checkpointName] = behaviour;
}

void TimelineHelper::JumpToCheckpoint(const std::string& checkpointName)
{
    const auto entry = _checkpointDictionary.find(checkpointName);
    // A checkpoint whose clip was not stored has no start to seek to, so it is reported like an
    // unknown name.
    if (entry == _checkpointDictionary.end() || !entry->second->clip())
        return Log::Error(object(), "Can't find checkpoint with name {0} in timeline {1}", checkpointName, name());

    PlayableDirector& director = entry->second->director();
    director.setTime(entry->second->clip()->start);
    Log::Info("Seeking timeline {} to time {} based on checkpoint {}", name(), director.time(), checkpointName);
}

void TimelineHelper::OnJumped(double originalTime, double jumpTargetTime)
{
    _jumped = true;
    _jumpSourceTime = originalTime;
    _jumpTargetTime = jumpTargetTime;
}

void TimelineHelper::OnCreate()
{
    _director = GetComponent<PlayableDirector>();
}

void TimelineHelper::OnLateFrame()
{
    if (!_director)
        return;

    if (_jumped) {
        TellEach([&](TimelineBehaviourBase& behaviour) { behaviour.OnJumped(_jumpSourceTime, _jumpTargetTime); });
        _jumped = false;
    }
    // This is asked after the jumps are delivered, so a behaviour that pauses or resumes the
    // director in OnJumped still decides about this frame.
    if (!_director->isPlaying())
        TellEach([](TimelineBehaviourBase& behaviour) { behaviour.OnPausedFrame(); });
}

// The count is read once: if the second of 3 behaviours adds a fourth, that one waits for the next
// round. The reference is to the behaviour and not to its slot, so it outlives a reallocation of
// the vector.
void TimelineHelper::TellEach(FunctionRef<void(TimelineBehaviourBase&)> tell) const
{
    // By index, because a behaviour may have the graph built again. One whose timeline was unloaded has nothing to do.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _behaviour.size(); i < count; ++i)
        if (TimelineBehaviourBase& behaviour = *_behaviour[i]; behaviour.baseAsset())
            Guarded(behaviour.handle(), [&] { tell(behaviour); });
}

}
