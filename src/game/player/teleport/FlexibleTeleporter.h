#pragma once

#include "toolkit/locomotion/DRELK_BasicTeleport.h"
#include "toolkit/pointers/DestinationPoint.h"

namespace qel {

/// The game's teleporter. It can be deaf to markers, and tells of the teleports that the player makes.
class FlexibleTeleporter final : public HeightAdjustTeleport {
public:
    using TeleportCallback = Event<Vec3>;

    static void Describe(TypeBuilder<FlexibleTeleporter>& type);

    /// With where the play area is about to go.
    static inline PerRun<TeleportCallback> OnPlayerControlledTeleport;

    bool processesMarkers() const { return _processMarkers; }

private:
    void InitDestinationMarkerListeners(bool listen) override;
    void DoTeleport(const DestinationEvent& event) override;

    bool _processMarkers = true;
    bool _playerControlledTeleporter = false;
};

/// A fixed destination that passes over the teleporters which would not hear it.
class DRELK_DestinationPoint final : public DestinationPoint {
    bool Accepts(const DRELK_BasicTeleport& candidate) const override;
};

}
