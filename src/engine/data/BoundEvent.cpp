/*
 * Turns a list of calls in content into bindings and makes those calls when the event is raised.
 * Read finds each target and operation and checks the argument while loading, so Call can pass
 * untyped pointers without looking at types again. CopyFrom points a copy's bindings at the copied
 * targets.
 */
#include "engine/data/BoundEvent.h"

#include "engine/scene/Component.h"
#include "engine/system/Failures.h"

namespace qel {
namespace {

const TypeInfo* TypeOfTarget(const Tracked& target)
{
    if (const auto* component = dynamic_cast<const Component*>(&target))
        return &component->type();
    return dynamic_cast<const Object*>(&target) ? &TypeOf<Object>() : nullptr;
}

}

void Bindings::Read(Reader& reader, const Json& json, const std::type_info* passed)
{
    _bindings.clear();
    for (const Json& entry : json.items()) {
        const Json* target = entry.Find("target");
        const Json* call = entry.Find("call");
        const Json* argument = entry.Find("argument");
        // The count also catches a misspelt key: with "arg" for "argument" there are 3 members
        // where 2 are expected.
        if (!target || !call || entry.members().size() != (argument ? 3u : 2u))
            entry.Fail(R"(a bound call has a "target", a "call" and perhaps an "argument")");

        const Tracked& found =
            reader.Resolve(*target, fmt::format("operation \"{}\"", call->string()), [&](Tracked& candidate) {
                const TypeInfo* type = TypeOfTarget(candidate);
                return type && type->FindOperation(call->string());
            });
        Binding binding{found.handle(), TypeOfTarget(found)};
        binding.operation = binding.type->FindOperation(call->string());

        const ValueType* wanted = binding.operation->argument;
        if (argument && !wanted)
            argument->Fail(fmt::format("{} takes no argument", call->string()));
        // The types must be the same, not just convertible, because the operation casts the
        // untyped pointer straight to its own type. An event that passes an int cannot feed an
        // operation that takes a float.
        if (!argument && wanted && !(passed && *passed == wanted->id))
            entry.Fail(fmt::format("{} needs an \"argument\"", call->string()));
        if (argument) {
            binding.argument = binding.operation->makeArgument();
            wanted->read(reader, *argument, binding.argument.get());
        }
        _bindings.push_back(std::move(binding));
    }
}

void Bindings::CopyFrom(const Remap& remap, const Bindings& other)
{
    _bindings = other._bindings;
    for (Binding& binding : _bindings) {
        if (const Tracked* copy = remap.CopyOf(binding.target.get()))
            binding.target = copy->handle();
        if (binding.argument) {
            // The copied binding still shares its argument with the original. It gets one of its
            // own, filled through the codec so that references inside it are remapped too.
            const auto original = std::exchange(binding.argument, binding.operation->makeArgument());
            binding.operation->argument->copy(remap, original.get(), binding.argument.get());
        }
    }
}

void Bindings::Call(const void* passed) const
{
    for (const Binding& binding : _bindings) {
        if (Tracked* target = binding.target.get()) {
            const void* argument = binding.argument ? binding.argument.get() : passed;
            // Operations cast back from void*, so they need the address of the whole object and
            // not that of its Tracked part.
            Guarded(binding.target,
                    [&] { binding.type->Call(*binding.operation, dynamic_cast<void*>(target), argument); });
        }
    }
}

}
