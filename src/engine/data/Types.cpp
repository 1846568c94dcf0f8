/*
 * Finds described classes by name, and refuses to let two share one.
 */
#include "engine/data/Types.h"

namespace qel {

const TypeInfo* Types::Named(std::string_view name) const
{
    const auto found = _described.find(name);
    return found != _described.end() ? found->second : nullptr;
}

void Types::AddDescribed(const TypeInfo& type)
{
    // An existing entry stays, so adding the same type twice is harmless. The key views
    // `type.name`, so `type` must outlive the map.
    if (_described.emplace(type.name, &type).first->second != &type)
        throw std::logic_error("two types are called " + type.name);
}

}
