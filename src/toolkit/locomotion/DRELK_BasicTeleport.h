#pragma once

#include "toolkit/pointers/DestinationMarker.h"

namespace qel {

class CustomRaycaster;
class DRELK_PolicyList;

/// Takes the player, with a blink, to whatever destination a marker sets. It keeps the play area's height.
class DRELK_BasicTeleport : public Component {
public:
    static void Describe(TypeBuilder<DRELK_BasicTeleport>& type);

    /// Those that are enabled.
    static const std::vector<Ref<DRELK_BasicTeleport>>& registered() { return *_registered; }

    bool enableTeleport = true;
    float blinkTransitionSpeed = 0.3f;  ///< Seconds in which the view comes back.

    DestinationMarker::Signal Teleporting;
    DestinationMarker::Signal Teleported;

    /// For a handler of Teleporting: this one teleport goes there instead.
    void SetActualTeleportDestination(Vec3 position, std::optional<Quat> rotation);
    void ResetActualTeleportDestination() { useGivenForcedPosition = false; }

    /// Without a marker, and whether or not teleporting is enabled.
    virtual void ForceTeleport(Vec3 position, std::optional<Quat> rotation = {});

    bool ValidLocation(const Transform* target) const;
    bool CanStandOn(Vec3 surfaceNormal) const { return Angle(surfaceNormal, kUp) <= _steepestSlope; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Begins or ends listening to every marker, those that come later included.
    virtual void InitDestinationMarkerListeners(bool listen);

    // The steps of a teleport, in order.

    virtual void DoTeleport(const DestinationEvent& event);
    bool Allows(const DestinationEvent& event) const;

    /// Raises Teleporting, and gives the destination as its handlers left it.
    DestinationEvent StartTeleport(DestinationEvent event);

    /// Where the play area goes, for the head to end above the destination.
    Vec3 GetNewPosition(const DestinationEvent& event) const;
    virtual float GetTeleportHeight(Vec3 tip) const;

    /// Blinks, moves, turns the player about the head and raises Teleported.
    void FinishTeleport(const DestinationEvent& event, Vec3 position);

private:
    void Listen(DestinationMarker& marker);

    static inline PerRun<std::vector<Ref<DRELK_BasicTeleport>>> _registered;

    Ref<DRELK_PolicyList> _policy;
    float _steepestSlope = 40;
    float _blinkPerMetre = 0.01f;  ///< Seconds by which distance makes the blink longer.

    bool useGivenForcedPosition = false;
    Vec3 givenForcedPosition;
    std::optional<Quat> givenForcedRotation;
};

/// Also takes the play area up or down, to the floor at the destination.
class HeightAdjustTeleport : public DRELK_BasicTeleport {
public:
    static void Describe(TypeBuilder<HeightAdjustTeleport>& type);

protected:
    float GetTeleportHeight(Vec3 tip) const override;

    /// The height of the play area's parent, if that is to be added.
    float parentOffset() const;

    bool snapToNearestFloor = true;
    Ref<CustomRaycaster> customRaycast;

private:
    bool _applyParentOffset = false;
};

}
