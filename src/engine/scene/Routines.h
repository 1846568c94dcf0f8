#pragma once

#include "engine/scene/Routine.h"
#include "engine/system/Service.h"

#include <memory>

namespace qel {

class Component;

/// A started routine, with the routines that it is nested in at the moment.
class Task final : public Tracked {
public:
    Task(const Component& owner, Routine routine);

    Handle owner() const { return _owner; }
    bool isAlive() const { return _alive; }

    /// Counts the phase off its wait, and says whether the wait is over.
    bool Poll(bool atFrameEnd);

    void Resume();
    void Stop();

    // The routine calls one of these as it suspends.
    void WaitFor(const Wait& wait);
    void Enter(Routine::Frame inner);

private:
    Handle _owner;
    Routine _outermost;
    Routine::Frame _innermost;
    Wait _wait;
    int64_t _waitingSince = 0;  ///< A frame number.
    bool _waiting = false;
    bool _alive = true;
    bool _executing = false;
};

/// Resumes the routines that are due, in the order in which they were started. Only the engine talks to it.
class Routines : public Service<Routines> {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAllOf(const Component& owner);

    void ResumeDue() { Resume(false); }
    void ResumeAtFrameEnd() { Resume(true); }

private:
    void Resume(bool atFrameEnd);

    std::vector<std::unique_ptr<Task>> _tasks;
};

}
