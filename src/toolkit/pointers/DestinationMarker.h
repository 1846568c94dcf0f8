#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"
#include "engine/system/PerRun.h"
#include "engine/xr/RigState.h"

namespace qel {

class DestinationMarker;

struct DestinationEvent {
    Ref<DestinationMarker> sender;
    Ref<Transform> target;
    Ref<Collider> collider;
    Vec3 destinationPosition;
    std::optional<Quat> destinationRotation;
    bool forceDestinationPosition = false;  ///< Exactly there, whatever the teleporter would make of the target.
    bool enableTeleport = true;
    float distance = 0;
    std::optional<Hand> hand;
};

/// Something that proposes a place: a pointer, or a fixed point that was pointed at.
class DestinationMarker : public Component {
public:
    using Signal = Event<const DestinationEvent&>;

    static void Describe(TypeBuilder<DestinationMarker>& type)
    {
        type.Field("enableTeleport", &DestinationMarker::enableTeleport);
    }

    /// Those that are enabled.
    static std::vector<Ref<DestinationMarker>> registered() { return *_registered; }
    static inline PerRun<Event<DestinationMarker&>> markerRegistered;

    bool enableTeleport = true;

    Signal markerEntered;
    Signal markerHovered;
    Signal markerExited;
    Signal markerSet;

    void OnEnable() override
    {
        _registered->emplace_back(this);
        markerRegistered->Raise(*this);
    }

    void OnDisable() override { std::erase(*_registered, this); }

private:
    static inline PerRun<std::vector<Ref<DestinationMarker>>> _registered;
};

}
