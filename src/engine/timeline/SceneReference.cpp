/*
 * Turns names written in content into things in a scene. Reading a reference stores its name and,
 * inside Collect, records a Use by which the name can later be checked against a director. Find
 * does the lookup, either along a path from the director's object or in the director's own table,
 * and then looks for something of the wanted type.
 */
#include "engine/timeline/SceneReference.h"

#include "engine/system/PerRun.h"
#include "engine/timeline/PlayableDirector.h"

namespace qel {
namespace {

/// References lie at any depth in the fields of clips, so they report themselves to the timeline being read.
PerRun<std::vector<SceneReferenceBase::Use>*> collected;

// From Quay/Lamp, "../Gate" climbs to Quay and then finds its child Gate. An object without a
// holder is not accepted as the end of a path.
Object* Follow(Object* object, std::string_view path)
{
    while (object && !path.empty()) {
        const std::string_view name = TakeUntil(path, '/');
        if (name != ".")
            object = name == ".." ? object->holder() : object->FindChild(name);
    }
    return object && object->holder() ? object : nullptr;
}

Object* ObjectOf(Tracked* thing)
{
    if (auto* component = dynamic_cast<Component*>(thing))
        return &component->object();
    if (auto* transform = dynamic_cast<Transform*>(thing))
        return &transform->object();
    return dynamic_cast<Object*>(thing);
}

}

std::vector<SceneReferenceBase::Use> SceneReferenceBase::Collect(FunctionRef<void()> read)
{
    std::vector<Use> uses;
    // The destructor puts the outer list back even if `read` throws, so collections can be nested.
    struct Restore {
        std::vector<Use>* outer;
        ~Restore() { *collected = outer; }
    } restore{std::exchange(*collected, &uses)};
    read();
    return uses;
}

void SceneReferenceBase::Read(const Json& json, const std::type_info& wanted, Fits fits)
{
    _name = json.isNull() ? "" : json.string();
    if (*collected && !isEmpty())
        (*collected)->push_back({_name, json.place(), ClassName(wanted), fits});
}

Tracked* SceneReferenceBase::Find(const PlayableDirector& director, std::string_view name, Fits fits)
{
    Tracked* named = name.starts_with('.') ? Follow(&director.object(), name) : director.Reference(name);
    Object* object = ObjectOf(named);
    if (!object)
        return nullptr;
    // The named thing itself comes first, so a reference to one particular component is not
    // swapped for a sibling of the same type. Naming an object where an AudioSource is wanted
    // gives the first one among its components.
    for (Tracked* candidate : std::initializer_list<Tracked*>{named, object, &object->transform()})
        if (fits(*candidate))
            return candidate;
    for (Component& component : object->components())
        if (fits(component))
            return &component;
    return nullptr;
}

void SceneReferenceBase::Use::CheckOn(const PlayableDirector& director) const
{
    // A name that is in the table but leads to null passes; one that is missing from it is an
    // error.
    const bool isLeftEmpty = director.HasReference(name) && !director.Reference(name);
    if (!isLeftEmpty && !Find(director, name, fits))
        throw ContentError(place, fmt::format("\"{}\" leads to no {} for {}", name, wanted, director.DebugName()));
}

}
