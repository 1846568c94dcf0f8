#pragma once

#include "engine/timeline/SceneReference.h"

namespace qel {

/// One entry of a clip's list of scene objects.
struct ObjectEntry {
    static void Describe(TypeBuilder<ObjectEntry>& type) { type.Field("_object", &ObjectEntry::_object); }

    SceneReference<Object> _object;
};

/// The objects of a list of entries, in its order. One that leads nowhere is empty.
template <class Entry>
std::vector<Ref<Object>> ResolveObjects(const std::vector<Entry>& entries, const PlayableDirector& director)
{
    std::vector<Ref<Object>> objects;
    objects.reserve(entries.size());
    for (const Entry& entry : entries)
        objects.emplace_back(entry._object.Resolve(director));
    return objects;
}

}
