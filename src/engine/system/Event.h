#pragma once

#include "engine/system/FunctionRef.h"
#include "engine/system/Ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace qel {

/// The half of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    bool hasHandlers() const;

    /// Removes the handler added last for this owner and method, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method)
    {
        RemoveLast(HandleOf(*owner), KeyOf(method));
    }
    template <class Owner>
    void RemoveAll(Owner* owner)
    {
        RemoveOwnedBy(HandleOf(*owner));
    }
    void Clear() { _handlers.reset(); }

protected:
    /// The bytes of a pointer to a method. Zero for a lambda.
    using Key = std::array<uintptr_t, 2>;

    struct Handler {
        Handle owner;
        Key method;
        std::shared_ptr<void> callable;

        bool isOrphan() const { return owner != Handle() && !owner.get(); }
    };

    template <class Method>
    static Key KeyOf(Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Append(Handler handler);
    void ForEach(FunctionRef<void(void* callable)> call) const;

private:
    void RemoveLast(Handle owner, Key method);
    void RemoveOwnedBy(Handle owner);

    /// Whether any handler matches, so that a removal of none copies nothing.
    bool Holds(FunctionRef<bool(const Handler&)> matches) const;
    std::vector<Handler>& Edit();

    /// Copied on write, so that a raise takes its snapshot without allocating.
    std::shared_ptr<std::vector<Handler>> _handlers;
};

/// A multicast list. It is raised over a snapshot, so handlers may add, remove and destroy.
/// A handler added twice runs twice, and one whose owner is gone is skipped.
/// A handler takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a method of the owner, or a lambda that lives as long as the owner does.
    template <class Owner, class F>
    void Add(Owner* owner, F handler)
    {
        if constexpr (std::is_member_function_pointer_v<F>)
            Append({HandleOf(*owner), KeyOf(handler), Wrap(Bind(owner, handler))});
        else
            Append({HandleOf(*owner), {}, Wrap(std::move(handler))});
    }

    /// A lambda that stays for as long as the event does.
    template <class F>
    void Add(F handler)
    {
        Append({{}, {}, Wrap(std::move(handler))});
    }

    void Raise(Args... args) const
    {
        ForEach([&](void* callable) { static_cast<Callable*>(callable)->Call(args...); });
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Args... args) = 0;
    };

    template <class Owner, class Method>
    static auto Bind(Owner* owner, Method method)
    {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
            return [=](Args... args) { (owner->*method)(args...); };
        else
            return [=] { (owner->*method)(); };
    }

    template <class F>
    struct Wrapper final : Callable {
        explicit Wrapper(F f) : function(std::move(f)) {}

        void Call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<F&, Args...>)
                function(args...);
            else
                function();
        }

        F function;
    };

    template <class F>
    static std::shared_ptr<void> Wrap(F function)
    {
        // Kept as a Callable, which is what a raise casts it back to, in one allocation with its count.
        return std::shared_ptr<Callable>(std::make_shared<Wrapper<F>>(std::move(function)));
    }
};

}
