#pragma once

#include "engine/data/Describe.h"
#include "engine/system/Event.h"

namespace qel {

/// The calls that content has bound to an event.
class Bindings {
public:
    /// `passed` is the type of the event's argument, if it has one.
    void Read(Reader& reader, const Json& json, const std::type_info* passed);
    void CopyFrom(const Remap& remap, const Bindings& other);
    void Call(const void* passed) const;

private:
    struct Binding {
        Handle target;
        const TypeInfo* type;
        const OperationInfo* operation;
        std::shared_ptr<void> argument;  ///< Null passes on the event's own.
    };

    std::vector<Binding> _bindings;
};

/// An event that is also a field. In content it is a list of calls, which are made before the handlers run:
///
///     [{ "target": "Gate:Mechanism", "call": "Open" }, { "target": "Lamp", "call": "SetActive", "argument": true }]
///
/// The target is the first of the object and its components that has such an operation.
/// A call without an "argument" gets the event's own.
template <class... Args>
class BoundEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void Raise(Args... args) const
    {
        const void* passed[] = {&args..., nullptr};
        _bindings.Call(passed[0]);
        Event<Args...>::Raise(args...);
    }

    void Read(Reader& reader, const Json& json)
    {
        const std::type_info* passed[] = {&typeid(Args)..., nullptr};
        _bindings.Read(reader, json, passed[0]);
    }

    void CopyFrom(const Remap& remap, const BoundEvent& other) { _bindings.CopyFrom(remap, other._bindings); }

private:
    Bindings _bindings;
};

}
