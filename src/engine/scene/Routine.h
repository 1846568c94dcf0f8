#pragma once

#include "engine/system/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace qel {

class Task;

/// A routine that was started. It can be stopped or waited for, and is harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task);

    bool isRunning() const;

    /// A routine that stops itself goes on to its next wait, and ends there.
    void Stop() const;

private:
    Ref<Task> _task;
};

/// What a routine is waiting for. Whatever it is, the routine resumes in a phase of the frame, never from other code.
struct Wait {
    enum class Kind { NextFrame, FrameEnds, Seconds, UnscaledSeconds, Routine };

    Kind kind = Kind::NextFrame;
    double amount = 0;
    RoutineHandle routine;
};

/// Until the next frame, after its frame hooks.
inline Wait NextFrame()
{
    return {};
}

/// Until this frame has been drawn, or the next one if it already has. With a count, so many times over.
inline Wait EndOfFrame(int count = 1)
{
    return {Wait::Kind::FrameEnds, double(count)};
}

/// Until the first later frame by which so much game time has passed.
inline Wait Seconds(double seconds)
{
    return {Wait::Kind::Seconds, seconds};
}
inline Wait UnscaledSeconds(double seconds)
{
    return {Wait::Kind::UnscaledSeconds, seconds};
}

/// A sequence that spans frames. It can `co_await`
///
/// - NextFrame, EndOfFrame, Seconds or UnscaledSeconds;
/// - another Routine, which runs as a part of this one, stops with it and passes its exceptions up;
/// - a RoutineHandle, until that routine ends or is stopped.
///
/// It stops when its object is deactivated or its component destroyed, but not when the component is merely disabled.
/// Take arguments by value, and never make a capturing lambda a routine. g++ 12 frees a temporary twice if it is an
/// argument in a co_await expression: write `Routine r = F({...}); co_await r;` for anything with a destructor.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    struct promise_type {
        struct Nested : std::suspend_always {
            Frame inner;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(const Wait& wait) const;
        std::suspend_always await_transform(const RoutineHandle& routine) const
        {
            return await_transform({Wait::Kind::Routine, 0, routine});
        }
        Nested await_transform(const Routine& inner);

        Task* task = nullptr;
        Frame outer;
        std::exception_ptr exception;
    };

private:
    friend Task;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}
