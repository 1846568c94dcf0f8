#pragma once

#include "engine/system/Tracked.h"

#include <cstddef>
#include <type_traits>

namespace qel {

[[noreturn]] void ThrowEmptyRef();

/// The handle of a Tracked thing, also when it is known only by one of its interfaces.
template <class T>
Handle HandleOf(const T& thing)
{
    if constexpr (std::is_base_of_v<Tracked, T>)
        return thing.handle();
    else
        return dynamic_cast<const Tracked&>(thing).handle();
}

/// A weak pointer to an object, transform, component or anything else that is Tracked.
/// It reads as empty once its target is destroyed, and following an empty one throws.
/// T may be an interface, and need only be declared where the Ref is merely held or followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _handle(target ? HandleOf(*target) : Handle()) {}
    Ref(T& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.get()), _handle(other.handle())
    {}

    T* get() const { return _handle.get() ? _target : nullptr; }
    Handle handle() const { return _handle; }

    explicit operator bool() const { return _handle.get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!*this)
            ThrowEmptyRef();
        // A live handle's target is never null.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
        return *_target;
    }

    /// All empty Refs are equal.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    /// For the keys of a map: the order of creation, which a target's death does not change.
    bool operator<(const Ref& other) const { return _handle.generation < other._handle.generation; }

private:
    T* _target = nullptr;
    Handle _handle;
};

}
