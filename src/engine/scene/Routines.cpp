#include "engine/scene/Routines.h"

#include "engine/scene/Component.h"
#include "engine/system/Failures.h"

namespace qel {
namespace {

/// Frame lengths are rounded, and 72 of 1/72 s must still make a second.
constexpr double kSlack = 1e-6;

}

Task::Task(const Component& owner, Routine routine) : _owner(owner.handle()), _outermost(std::move(routine))
{
    if (_outermost._frame)
        Enter(_outermost._frame);
}

void Task::Enter(Routine::Frame inner)
{
    inner.promise().task = this;
    inner.promise().outer = std::exchange(_innermost, inner);
}

void Task::WaitFor(const Wait& wait)
{
    _wait = wait;
    _waitingSince = Time::frame();
    _waiting = true;
    if (wait.kind == Wait::Kind::Seconds)
        _wait.amount += Time::now() - kSlack;
    else if (wait.kind == Wait::Kind::UnscaledSeconds)
        _wait.amount += Time::unscaledNow() - kSlack;
    else if (wait.kind == Wait::Kind::FrameEnds)
        _waiting = wait.amount > 0;
    else if (wait.kind == Wait::Kind::Routine)
        _waiting = wait.routine.isRunning();
}

bool Task::Poll(bool atFrameEnd)
{
    const bool isLaterFrame = !atFrameEnd && Time::frame() > _waitingSince;
    switch (_wait.kind) {
    case Wait::Kind::NextFrame: return isLaterFrame;
    case Wait::Kind::FrameEnds: return atFrameEnd && --_wait.amount <= 0;
    case Wait::Kind::Seconds: return isLaterFrame && Time::now() >= _wait.amount;
    case Wait::Kind::UnscaledSeconds: return isLaterFrame && Time::unscaledNow() >= _wait.amount;
    case Wait::Kind::Routine: return !_wait.routine.isRunning();
    }
    return false;
}

void Task::Resume()
{
    // Going into and out of a nested routine comes back through this loop, so the stack does not grow.
    _executing = true;
    _waiting = false;
    while (_innermost && !_waiting) {
        const Routine::Frame frame = _innermost;
        frame.resume();
        if (frame.done())
            _innermost = frame.promise().outer;
    }
    _executing = false;

    if (const auto frame = _outermost._frame; frame && frame.promise().exception)
        Guarded(_owner, [&] { std::rethrow_exception(frame.promise().exception); });
    if (!_innermost || !_alive)
        Stop();
}

void Task::Stop()
{
    _alive = false;
    if (!_executing)
        _outermost = {};
}

RoutineHandle Routines::Start(const Component& owner, Routine routine)
{
    Task& task = *_tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(task);
}

void Routines::StopAllOf(const Component& owner)
{
    // By index, over those there are now: a routine that stops may start another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _tasks.size(); i < count; ++i)
        if (_tasks[i]->owner() == owner.handle())
            _tasks[i]->Stop();
}

void Routines::Resume(bool atFrameEnd)
{
    // By index, over those there are now: a routine that resumes may start another, which waits for the next pass.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _tasks.size(); i < count; ++i)
        if (Task& task = *_tasks[i]; task.isAlive() && task.Poll(atFrameEnd))
            task.Resume();
    std::erase_if(_tasks, [](const auto& task) { return !task->isAlive(); });
}

}
