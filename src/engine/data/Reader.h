#pragma once

#include "engine/data/Json.h"
#include "engine/data/TypeInfo.h"
#include "engine/system/FunctionRef.h"

namespace qel {

class Object;
class Tracked;

/// Reads JSON into described values. It knows where it is, so that it can follow references.
class Reader {
public:
    enum class Manner {
        Content,  ///< What we wrote: anything unknown is an error.
        Stored,   ///< What some version of the game wrote: unknown fields are skipped, and enumerators are numbers.
    };

    explicit Reader(Manner manner = Manner::Content) : _manner(manner) {}

    /// For the fields of a component on `self`, written in the scene or template whose root is `scope`.
    Reader(Object& scope, Object& self) : _scope(&scope), _self(&self) {}

    /// Defined in Describe.h.
    template <class T>
    void Read(const Json& json, T& value);

    /// Fields that are left out keep their values. The key `ignored` is somebody else's business.
    void ReadFields(const Json& json, const TypeInfo& type, void* owner, std::string_view ignored = {});

    int ReadEnum(const Json& json, std::span<const std::string_view> names) const;

    /// Follows a reference to the first of an object, its transform and its components that `fits`.
    ///
    ///     "Gate/Lever"            from the top of the scene or template that it is written in
    ///     "/"                     the template's own root
    ///     ".", "./Grip", "../Lid" from the object that it is written on
    ///     "Gate:BoxCollider"      a component by type name, and "Gate:BoxCollider#2" the second of them
    Tracked& Resolve(const Json& json, std::string_view wanted, FunctionRef<bool(Tracked&)> fits) const;

    /// Runs one of the checks that only the cooker makes, and blames `json` for a ContentError that it throws.
    static void Check(const Json& json, FunctionRef<void()> check);

private:
    Manner _manner = Manner::Content;
    Object* _scope = nullptr;
    Object* _self = nullptr;
};

/// Follows a path of names, with "." and "..", and blames `json` if it leads nowhere or to two objects.
Object& FollowPath(Object& start, std::string_view path, const Json& json);

/// Pairs what is being copied with its copy, so that references within it can lead into the copy.
class Remap {
public:
    void Add(const Tracked& original, Tracked& copy) { _pairs.emplace_back(&original, &copy); }

    /// Null for whatever is not being copied.
    Tracked* CopyOf(const Tracked* original) const;

private:
    std::vector<std::pair<const Tracked*, Tracked*>> _pairs;
};

}
