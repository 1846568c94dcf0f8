/*
 * Moves the play area so that the player's head ends above a destination. A marker's signal
 * reaches DoTeleport, which passes the event through Allows, StartTeleport, GetNewPosition and
 * FinishTeleport in that order. Each step works on the event the one before it returned, so a
 * destination put in by a Teleporting handler also decides the height and the turn.
 * HeightAdjustTeleport keeps this sequence and replaces only the height that GetNewPosition asks
 * for.
 */
#include "toolkit/locomotion/DRELK_BasicTeleport.h"

#include "engine/scene/Scenes.h"
#include "toolkit/comfort/HeadsetFade.h"
#include "toolkit/grab/DRELK_PolicyList.h"
#include "toolkit/pointers/CustomRaycaster.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void DRELK_BasicTeleport::Describe(TypeBuilder<DRELK_BasicTeleport>& type)
{
    using T = DRELK_BasicTeleport;
    type.Field("enableTeleport", &T::enableTeleport)
        .Field("blinkTransitionSpeed", &T::blinkTransitionSpeed)
        .Field("blinkPerMetre", &T::_blinkPerMetre)
        .Field("policy", &T::_policy)
        .Field("steepestSlope", &T::_steepestSlope);
}

void DRELK_BasicTeleport::OnEnable()
{
    _registered->emplace_back(this);
    InitDestinationMarkerListeners(true);
}

void DRELK_BasicTeleport::OnDisable()
{
    InitDestinationMarkerListeners(false);
    std::erase(*_registered, this);
}

void DRELK_BasicTeleport::InitDestinationMarkerListeners(bool listen)
{
    // Both signals are cleared first, whichever way the call goes, so a repeated call cannot leave
    // two subscriptions. Inactive markers are searched too, since one may have been switched off
    // after Listen subscribed to it.
    DestinationMarker::markerRegistered->RemoveAll(this);
    for (DestinationMarker* marker : FindComponents<DestinationMarker>(Inactive::Include))
        marker->markerSet.RemoveAll(this);
    if (!listen)
        return;

    DestinationMarker::markerRegistered->Add(this, &DRELK_BasicTeleport::Listen);
    for (const Ref<DestinationMarker>& marker : DestinationMarker::registered())
        Listen(*marker);
}

void DRELK_BasicTeleport::Listen(DestinationMarker& marker)
{
    // A marker may be announced again after it was already subscribed, and a second entry would
    // teleport twice for one event.
    marker.markerSet.RemoveAll(this);
    marker.markerSet.Add(this, &DRELK_BasicTeleport::DoTeleport);
}

void DRELK_BasicTeleport::SetActualTeleportDestination(Vec3 position, std::optional<Quat> rotation)
{
    useGivenForcedPosition = true;
    givenForcedPosition = position;
    // Stored even when empty, so that a rotation from an earlier call is not reused. StartTeleport
    // then keeps the event's own rotation.
    givenForcedRotation = rotation;
}

bool DRELK_BasicTeleport::ValidLocation(const Transform* target) const
{
    // A null target is refused before it is dereferenced. For the policy, a true answer from Check
    // rules the object out.
    return target && !PlayerRig::Carries(*target) && !DRELK_PolicyList::Check(target->object(), _policy.get());
}

bool DRELK_BasicTeleport::Allows(const DestinationEvent& event) const
{
    return enableTeleport && event.enableTeleport && PlayerRig::loaded() && ValidLocation(event.target.get());
}

void DRELK_BasicTeleport::DoTeleport(const DestinationEvent& event)
{
    // The test comes before StartTeleport, so a refused destination raises neither Teleporting nor
    // Teleported.
    if (Allows(event)) {
        const DestinationEvent actual = StartTeleport(event);
        FinishTeleport(actual, GetNewPosition(actual));
    }
}

void DRELK_BasicTeleport::ForceTeleport(Vec3 position, std::optional<Quat> rotation)
{
    // Allows is not asked here, so neither enableTeleport nor the policy can stop this move.
    const DestinationEvent event{.destinationPosition = position, .destinationRotation = rotation};
    Teleporting.Raise(event);
    FinishTeleport(event, GetNewPosition(event));
}

DestinationEvent DRELK_BasicTeleport::StartTeleport(DestinationEvent event)
{
    // Handlers see the destination as it was set and may call SetActualTeleportDestination
    // meanwhile, which is why the override is read only afterwards. It is reset once used, or the
    // next teleport would go there as well.
    Teleporting.Raise(event);
    if (useGivenForcedPosition) {
        event.destinationPosition = givenForcedPosition;
        if (givenForcedRotation)
            event.destinationRotation = givenForcedRotation;
        ResetActualTeleportDestination();
    }
    return event;
}

Vec3 DRELK_BasicTeleport::GetNewPosition(const DestinationEvent& event) const
{
    const Vec3 tip = event.destinationPosition;
    if (!PlayerRig::loaded())
        return tip;
    // The head is seldom over the play area's origin, so that offset is taken off. With the origin
    // at x 1, the head at x 1.2 and the tip at x 5, the play area goes to x 4.8 and the head
    // arrives at x 5.
    const Vec3 lean = PlayerRig::headset()->position() - PlayerRig::playArea()->position();
    return Horizontal(tip - lean) + kUp * (event.forceDestinationPosition ? tip.y : GetTeleportHeight(tip));
}

float DRELK_BasicTeleport::GetTeleportHeight(Vec3) const
{
    return PlayerRig::playArea()->position().y;
}

void DRELK_BasicTeleport::FinishTeleport(const DestinationEvent& event, Vec3 position)
{
    // Without a play area nothing moves, but Teleported is still raised.
    if (Transform* playArea = PlayerRig::playArea()) {
        // Measured before the move, while the old position is still known. With the default
        // values, 10 metres give 0.3 + 0.01 * 10 = 0.4 seconds.
        if (blinkTransitionSpeed > 0)
            HeadsetFade::Blink(blinkTransitionSpeed + _blinkPerMetre * Distance(playArea->position(), position));
        playArea->setPosition(position);

        // The turn follows the move and pivots on the head, so the head stays above the
        // destination. Only the difference in heading is applied: a head at 30 degrees and a
        // wanted 90 turn the play area by 60.
        const Transform& head = *PlayerRig::headset();
        if (event.destinationRotation)
            playArea->RotateAround(head.position(), kUp,
                                   DeltaAngle(head.eulerAngles().y, EulerAngles(*event.destinationRotation).y));
    }
    Teleported.Raise(event);
}

void HeightAdjustTeleport::Describe(TypeBuilder<HeightAdjustTeleport>& type)
{
    using T = HeightAdjustTeleport;
    type.Base<DRELK_BasicTeleport>()
        .Field("snapToNearestFloor", &T::snapToNearestFloor)
        .Field("customRaycast", &T::customRaycast)
        .Field("applyParentOffset", &T::_applyParentOffset);
}

float HeightAdjustTeleport::parentOffset() const
{
    const Transform* parent = _applyParentOffset ? PlayerRig::playArea()->parent() : nullptr;
    return parent ? parent->localPosition().y : 0;
}

// GetNewPosition calls this only once the rig is loaded, and not for an event that forces its own
// height.
float HeightAdjustTeleport::GetTeleportHeight(Vec3 tip) const
{
    if (!snapToNearestFloor)
        return tip.y + parentOffset();

    // From a little above, because a ray does not see the surface that it starts on. The drop is measured along the
    // play area's down, which is the world's unless something tilts the rig.
    constexpr float kRaise = 0.1f;
    const auto floor =
        CustomRaycaster::Raycast(customRaycast.get(), {tip + kUp * kRaise, -PlayerRig::playArea()->up()});
    // With the tip at height 2 the ray starts at 2.1, so a hit 0.6 below gives a floor at 1.5. If
    // nothing is hit, the play area's present height is used.
    return (floor ? tip.y + kRaise - floor->distance : DRELK_BasicTeleport::GetTeleportHeight(tip)) + parentOffset();
}

}
