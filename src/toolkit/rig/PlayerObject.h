#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Marks an object as a piece of the player, or as something that the toolkit made.
class PlayerObject final : public Component {
public:
    enum class Kind { PlayArea, Headset, Controller, Collider, Pointer, Highlighter };

    static void Describe(TypeBuilder<PlayerObject>& type) { type.Field("kind", &PlayerObject::kind); }

    static void Mark(Object& object, Kind kind) { object.GetOrAddComponent<PlayerObject>().kind = kind; }

    /// A marked child that rays pass through, named "[DRELK][AUTOGEN][name]".
    static Object& Generate(Object& parent, std::string_view name, Kind kind);

    Kind kind = Kind::Collider;
};

/// The toolkit's one way of saying that `user` lacks something. `where` is such as "the same or child".
void LogMissingComponent(const Component& user, std::string_view userType, std::string_view missingType,
                         std::string_view where = "the same", std::string_view purpose = "");

}
