#pragma once

#include <functional>
#include <memory>

namespace qel {

class PerRunBase {
public:
    PerRunBase() = default;
    PerRunBase(const PerRunBase&) = delete;

    /// Destroys every value, the newest first. The engine calls this as it ends.
    static void EndRun();

protected:
    ~PerRunBase() = default;

    void Enlist();

private:
    virtual void Forget() = 0;

    static inline PerRunBase* _newest = nullptr;
    PerRunBase* _older = nullptr;
};

/// A class-level variable that is made on first use and dies with the engine, so the next run finds it fresh.
///
///     static inline PerRun<bool> _saveAfterJump{true};
///     static inline PerRun<Ref<FadeSystem>> _instance;
template <class T>
class PerRun final : PerRunBase {
public:
    PerRun() : _make([] { return std::make_unique<T>(); }) {}
    explicit PerRun(T initial) : _make([initial] { return std::make_unique<T>(initial); }) {}

    T& operator*()
    {
        if (!_value) {
            _value = _make();
            Enlist();
        }
        return *_value;
    }

    T* operator->() { return &**this; }

private:
    void Forget() override { _value.reset(); }

    std::function<std::unique_ptr<T>()> _make;
    std::unique_ptr<T> _value;
};

}
