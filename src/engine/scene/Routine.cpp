/*
 * Ties a coroutine to the Task that drives it: each co_await passes through await_transform, which
 * sets the task's wait or enters a nested frame.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Routines.h"

namespace qel {

RoutineHandle::RoutineHandle(Task& task) : _task(task) {}

bool RoutineHandle::isRunning() const
{
    return _task && _task->isAlive();
}

void RoutineHandle::Stop() const
{
    if (_task)
        _task->Stop();
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame is destroyed with `previous`, and assigning a routine to itself keeps its
    // frame.
    const Routine previous(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) const
{
    task->WaitFor(wait);
    return {};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(const Routine& inner)
{
    // An empty or finished routine is not entered, so the task's loop resumes the outer frame at
    // once.
    if (inner._frame && !inner._frame.done())
        task->Enter(inner._frame);
    return {{}, inner._frame};
}

void Routine::promise_type::Nested::await_resume() const
{
    if (inner && inner.promise().exception)
        std::rethrow_exception(inner.promise().exception);
}

}
