/*
 * Turns JSON into the fields of described types, and resolves text that refers to objects or
 * components. Content is read strictly, with enumerators by name, while stored data is read
 * leniently, with enumerators by number. References are resolved with FollowPath, which walks the
 * object tree from the scope or from the reader's own object.
 */
#include "engine/data/Reader.h"

#include "engine/Engine.h"
#include "engine/scene/Component.h"

#include <charconv>

namespace qel {

void Reader::ReadFields(const Json& json, const TypeInfo& type, void* owner, std::string_view ignored)
{
    for (const Json& member : json.members()) {
        if (!ignored.empty() && member.key() == ignored)
            continue;
        const FieldPointer field = type.FindField(owner, member.key());
        if (!field && _manner == Manner::Content)
            member.Fail(fmt::format("{} has no field \"{}\"", type.name, member.key()));
        try {
            // In stored data an unknown field is skipped, and a null leaves the field as it was.
            if (field && !(member.isNull() && _manner == Manner::Stored))
                field.type->read(*this, member, field.address);
        } catch (const ContentError& error) {
            throw error.PlacedAt(member.place());
        }
    }
}

int Reader::ReadEnum(const Json& json, std::span<const std::string_view> names) const
{
    if (_manner == Manner::Stored) {
        int value = 0;
        Reader().Read(json, value);
        return value;
    }

    std::string choices;
    for (int i = 0; i < std::ssize(names); ++i) {
        if (names[i].empty())
            continue;
        // The names start at kLowestEnumValue, which is -1, so a match at index 3 returns 2.
        if (json.isString() && json.string() == names[i])
            return i + kLowestEnumValue;
        choices += fmt::format("{}{}", choices.empty() ? "one of " : ", ", names[i]);
    }
    json.FailExpecting(choices);
}

Tracked& Reader::Resolve(const Json& json, std::string_view wanted, FunctionRef<bool(Tracked&)> fits) const
{
    if (!_scope)
        json.Fail("only a scene or a template can refer to an object");

    // In "Door/Hinge:Light#2" the path is "Door/Hinge", the type is "Light" and the ordinal is 2.
    // Without a number, the first match is taken.
    std::string_view rest = json.string();
    const std::string_view path = TakeUntil(rest, ':');
    const std::string_view typeName = TakeUntil(rest, '#');
    int ordinal = 1;
    if (path.empty() ||
        (!rest.empty() && std::from_chars(rest.data(), rest.data() + rest.size(), ordinal).ec != std::errc()))
        json.FailExpecting("a path to an object, or null");

    // A path that starts with a dot is followed from the reader's own object, and other paths from
    // the scope.
    Object& object = FollowPath(path.starts_with('.') ? *_self : *_scope, path, json);
    if (typeName.empty() && fits(object))
        return object;
    if (typeName.empty() && fits(object.transform()))
        return object.transform();
    // The countdown comes last in the condition, so it counts only components that match in type
    // and fit.
    for (Component& component : object.components())
        if ((typeName.empty() || component.type().IsA(typeName)) && fits(component) && --ordinal == 0)
            return component;
    json.Fail(fmt::format("\"{}\" leads to no {}", json.string(), wanted));
}

void Reader::Check(const Json& json, FunctionRef<void()> check)
{
    try {
        // The check is skipped when there is no engine or when its options turn content checks
        // off.
        if (Engine::Find() && Engine::Get().options().checkContent)
            check();
    } catch (const ContentError& error) {
        throw error.PlacedAt(json.place());
    }
}

Object& FollowPath(Object& start, std::string_view path, const Json& json)
{
    Object* object = &start;
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view name = TakeUntil(rest, '/');
        // Empty parts and "." stay where they are, so "a//b" and "./a/b" work.
        if (name.empty() || name == ".")
            continue;

        Object* next = name == ".." ? object->holder() : nullptr;
        // The exchange returns the earlier match, so a second child with the same name is an error
        // and not a silent choice.
        for (Object& child : object->children())
            if (child.name() == name && std::exchange(next, &child))
                json.Fail(fmt::format("\"{}\" is ambiguous: two objects are called \"{}\"", path, name));
        if (!next)
            json.Fail(fmt::format("\"{}\" leads nowhere: there is no \"{}\"", path, name));
        object = next;
    }
    // A path may pass through an object without a holder, as "../Lamp" can on the way to a
    // sibling, but may not end there.
    if (!object->holder())
        json.Fail(fmt::format("\"{}\" leads to no object", path));
    return *object;
}

Tracked* Remap::CopyOf(const Tracked* original) const
{
    // Null means that the original was not among the pairs, which leaves the caller to decide what
    // to do with the reference.
    const auto found = std::ranges::find(_pairs, original, [](const auto& pair) { return pair.first; });
    return found != _pairs.end() ? found->second : nullptr;
}

}
