/*
 * Adds two switches to the height-adjusting teleport: one for hearing markers, the other for
 * announcing a teleport before it is finished.
 */
#include "game/player/teleport/FlexibleTeleporter.h"

namespace qel {

void FlexibleTeleporter::Describe(TypeBuilder<FlexibleTeleporter>& type)
{
    type.Base<HeightAdjustTeleport>()
        .Field("_processMarkers", &FlexibleTeleporter::_processMarkers)
        .Field("_playerControlledTeleporter", &FlexibleTeleporter::_playerControlledTeleporter);
}

void FlexibleTeleporter::InitDestinationMarkerListeners(bool listen)
{
    HeightAdjustTeleport::InitDestinationMarkerListeners(listen && _processMarkers);
}

void FlexibleTeleporter::DoTeleport(const DestinationEvent& event)
{
    if (!Allows(event))
        return;

    Log::Info("Teleporting to {0}", event.target->object().name());
    const DestinationEvent actual = StartTeleport(event);
    const Vec3 position = GetNewPosition(actual);
    // Raised between StartTeleport and FinishTeleport, when the new position is known but the
    // teleport is not yet finished.
    if (_playerControlledTeleporter)
        OnPlayerControlledTeleport->Raise(position);
    FinishTeleport(actual, position);
}

bool DRELK_DestinationPoint::Accepts(const DRELK_BasicTeleport& candidate) const
{
    // A teleporter of another class has no such switch, and is accepted.
    const auto* flexible = dynamic_cast<const FlexibleTeleporter*>(&candidate);
    return !flexible || flexible->processesMarkers();
}

}
