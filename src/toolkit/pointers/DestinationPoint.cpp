/*
 * Rewrites a pointer's proposal into one for this place, and swaps the idle and hover cursors as a
 * beam enters and leaves. The teleporter it depends on is either given or looked up at the end of
 * the frame in which the point is enabled.
 */
#include "toolkit/pointers/DestinationPoint.h"

#include "toolkit/locomotion/DRELK_BasicTeleport.h"

namespace qel {

void DestinationPoint::Describe(TypeBuilder<DestinationPoint>& type)
{
    using T = DestinationPoint;
    type.Base<DestinationMarker>()
        .Field("teleporter", &T::teleporter)
        .Field("destination", &T::_destination)
        .Field("turnsPlayer", &T::_turnsPlayer)
        .Field("idleCursor", &T::_idleCursor)
        .Field("hoverCursor", &T::_hoverCursor);
}

DestinationEvent DestinationPoint::Redirect(DestinationEvent proposal)
{
    const Transform& destination = _destination ? *_destination : transform();
    proposal.sender = this;
    proposal.target = transform();
    proposal.destinationPosition = destination.position();
    proposal.destinationRotation = _turnsPlayer ? std::optional(destination.rotation()) : std::nullopt;
    proposal.forceDestinationPosition = true;
    // Proposal, point and teleporter must all agree. Until a teleporter is found the point
    // refuses.
    proposal.enableTeleport = proposal.enableTeleport && enableTeleport && teleporter && teleporter->enableTeleport;
    return proposal;
}

void DestinationPoint::OnCreate()
{
    // Added at creation rather than on enabling, so that switching the point off and on does not
    // stack up handlers.
    markerEntered.Add(this, [this] { ShowHover(enableTeleport); });
    markerExited.Add(this, [this] { ShowHover(false); });
}

void DestinationPoint::OnEnable()
{
    DestinationMarker::OnEnable();
    ShowHover(false);
    StartRoutine(FindTeleporter());
}

Routine DestinationPoint::FindTeleporter()
{
    // The wait gives teleporters that are enabled later in this frame time to register.
    co_await EndOfFrame();
    // The first one accepted is kept, and one that was given is not replaced.
    for (const Ref<DRELK_BasicTeleport>& candidate : DRELK_BasicTeleport::registered())
        if (!teleporter && Accepts(*candidate))
            teleporter = candidate;
}

void DestinationPoint::ShowHover(bool hovered) const
{
    if (_idleCursor)
        _idleCursor->SetActive(!hovered);
    if (_hoverCursor)
        _hoverCursor->SetActive(hovered);
}

}
