#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace qel {

class Asset;
class Component;
class Json;
class Reader;
class Remap;
struct TypeInfo;

/// What can be done with a value of one C++ type, by code that does not know the type.
struct ValueType {
    const std::type_info& id;
    void (*read)(Reader&, const Json&, void* value);
    void (*copy)(const Remap&, const void* from, void* to);
    Json (*write)(const void* value);  ///< Null unless it is plain data.
    const TypeInfo& (*record)();       ///< Null unless it has described fields of its own.
};

/// One field of one thing, found by name. It is a raw pointer: keep a Ref to the thing beside it.
struct FieldPointer {
    void* address = nullptr;
    const ValueType* type = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// Null unless the field is exactly a T.
    template <class T>
    T* As() const
    {
        return type && type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

struct FieldInfo {
    /// A pointer to a member, with its class and type cast away. `locate` casts them back.
    using Member = char FieldInfo::*;

    std::string_view name;
    const ValueType* type;
    Member member;
    void* (*locate)(void* owner, Member);
};

/// A method that an event list can be bound to in data.
struct OperationInfo {
    std::string_view name;
    const ValueType* argument;  ///< Null if it takes none.
    std::shared_ptr<void> (*makeArgument)();
    std::function<void(void* owner, const void* argument)> call;
};

/// All that a class said in its Describe. Wherever an `owner` is passed, it points to exactly this class.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const TypeInfo* base = nullptr;
    void* (*toBase)(void* owner) = nullptr;

    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Asset> (*makeAsset)() = nullptr;

    /// Whether it, or one of its described bases, has this name.
    bool IsA(std::string_view typeName) const;

    /// Dots lead into records, vectors and colours: "_weapon._accuracy", "size.y".
    FieldPointer FindField(void* owner, std::string_view path) const;

    const OperationInfo* FindOperation(std::string_view operationName) const;
    void Call(const OperationInfo& operation, void* owner, const void* argument) const;

    void CopyFields(const Remap& remap, const void* from, void* to) const;
    Json WriteFields(const void* owner) const;
};

}
