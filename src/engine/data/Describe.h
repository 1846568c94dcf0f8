#pragma once

#include "engine/data/Codec.h"

namespace qel {

template <class T>
const ValueType& ValueTypeOf()
{
    static constexpr ValueType type = [] {
        ValueType made{
            typeid(T),
            [](Reader& reader, const Json& json, void* value) {
                Codec<T>::Read(reader, json, *static_cast<T*>(value));
            },
            [](const Remap& remap, const void* from, void* to) {
                Codec<T>::Copy(remap, *static_cast<const T*>(from), *static_cast<T*>(to));
            },
        };
        if constexpr (Writable<T>)
            made.write = [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); };
        if constexpr (requires { &T::Describe; })
            made.record = TypeOf<T>;
        return made;
    }();
    return type;
}

/// Takes a class's one list of its authored fields and bindable operations. Loading, copying, setting a field by name,
/// animating it, binding an event and checking content all come from that list.
///
///     static void Describe(TypeBuilder<Gate>& type)
///     {
///         type.Base<Mechanism>().Field("_speed", &Gate::_speed).Operation("Open", &Gate::Open);
///     }
///
/// A class that adds nothing to its base needs no Describe. Component and Asset need not be named as bases.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

    template <class B>
    TypeBuilder& Base()
    {
        _type.base = &TypeOf<B>();
        _type.toBase = [](void* owner) -> void* { return static_cast<B*>(static_cast<T*>(owner)); };
        return *this;
    }

    template <class V, class Owner>
    TypeBuilder& Field(std::string_view name, V Owner::*member)
    {
        const auto erased = reinterpret_cast<FieldInfo::Member>(static_cast<V T::*>(member));
        _type.fields.push_back({name, &ValueTypeOf<V>(), erased, Locate<V>});
        return *this;
    }

    template <class Result, class Owner>
    TypeBuilder& Operation(std::string_view name, Result (Owner::*method)())
    {
        _type.operations.push_back(
            {name, nullptr, nullptr, [method](void* owner, const void*) { (static_cast<T*>(owner)->*method)(); }});
        return *this;
    }

    template <class Result, class Owner, class Parameter>
    TypeBuilder& Operation(std::string_view name, Result (Owner::*method)(Parameter))
    {
        using V = std::remove_cvref_t<Parameter>;
        _type.operations.push_back({name, &ValueTypeOf<V>(),
                                    []() -> std::shared_ptr<void> { return std::make_shared<V>(); },
                                    [method](void* owner, const void* argument) {
                                        (static_cast<T*>(owner)->*method)(*static_cast<const V*>(argument));
                                    }});
        return *this;
    }

private:
    template <class V>
    static void* Locate(void* owner, FieldInfo::Member member)
    {
        return &(static_cast<T*>(owner)->*reinterpret_cast<V T::*>(member));
    }

    TypeInfo& _type;
};

/// Defined in Component.h.
template <class T>
std::unique_ptr<Component> MakeComponent();

namespace detail {

/// Owner is the class whose Describe T has: T itself, or the base that it inherits one from.
template <class T, class Owner>
TypeInfo BuildType(void (*describe)(TypeBuilder<Owner>&))
{
    TypeInfo type{ClassName(typeid(T))};
    TypeBuilder<T> builder(type);

    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        builder.template Base<Component>();
        if constexpr (std::is_default_constructible_v<T>)
            type.makeComponent = MakeComponent<T>;
    } else if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) {
        builder.template Base<Asset>();
        if constexpr (std::is_default_constructible_v<T>)
            type.makeAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    }

    if constexpr (std::is_same_v<T, Owner>)
        describe(builder);
    else
        builder.template Base<Owner>();
    return type;
}

}

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo type = detail::BuildType<T>(&T::Describe);
    return type;
}

/// A record of plain data as text, with its fields in their described order and its enumerators as numbers.
template <class T>
std::string ToJson(const T& record)
{
    return Codec<T>::Write(record).ToText();
}

/// The reverse. Fields that are missing or null keep their defaults and unknown ones are skipped.
/// Anything else that is wrong throws a ContentError that names `file`.
template <class T>
T FromJson(std::string_view text, std::string file)
{
    T record{};
    Reader(Reader::Manner::Stored).Read(Json::Parse(text, std::move(file)), record);
    return record;
}

}
