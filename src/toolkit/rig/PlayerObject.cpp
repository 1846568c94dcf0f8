/*
 * Makes the toolkit's own child objects, which rays pass through and which carry a PlayerObject
 * marker with their kind, and words the error for a component that is lacking.
 */
#include "toolkit/rig/PlayerObject.h"

namespace qel {

Object& PlayerObject::Generate(Object& parent, std::string_view name, Kind kind)
{
    Object& child = parent.AddChild(fmt::format("[DRELK][AUTOGEN][{}]", name));
    child.setLayer(kIgnoreRaycastLayer);
    Mark(child, kind);
    return child;
}

void LogMissingComponent(const Component& user, std::string_view userType, std::string_view missingType,
                         std::string_view where, std::string_view purpose)
{
    Log::Error(user, "{} needs a {} on {} object{}", userType, missingType, where, purpose);
}

}
