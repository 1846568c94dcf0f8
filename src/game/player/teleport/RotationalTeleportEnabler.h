#pragma once

#include "toolkit/pointers/DestinationMarker.h"
#include "toolkit/rig/ControllerEvents.h"

namespace qel {

class FlexibleTeleporter;

/// A ring of standing places. While the player is at one, a push of the stick steps to the next.
class RotationalTeleportEnabler final : public Component {
public:
    static void Describe(TypeBuilder<RotationalTeleportEnabler>& type);

    /// After the turn that the same push makes, so that the player arrives facing the way that the station does.
    static constexpr HookOrder kHookOrder = HookOrder::Late;

    /// Gives where the player stands there. With no stations that is the origin, and no rotation.
    std::pair<Vec3, std::optional<Quat>> ActivateClosestStation(Vec3 current);

    /// -1 is none.
    void SetActiveStation(int index);
    int stationIndex() const { return _stationIndex; }

    void RefreshTeleporter();

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    int count() const { return int(std::min(_teleportPositions.size(), _playerPositions.size())); }

    void ListenToStick();
    void StickChanged(const ControllerEvent& event);
    void Teleported(const DestinationEvent& event);
    void Request(int station);

    /// A level cannot refer to the rig, so without them it listens to the right hand, whichever scheme is live.
    Ref<ControllerEvents> _controllerEvents;
    std::vector<Ref<Object>> _teleportPositions;  ///< Each is shown only while its station is the active one.
    std::vector<Ref<Object>> _playerPositions;

    Ref<ControllerEvents> _listeningTo;
    Ref<FlexibleTeleporter> _teleport;
    int _stationIndex = -1;
    int _needsSetActiveStation = -1;
    bool _needsSetActive = false;
    bool _leftPressed = false;
    bool _rightPressed = false;
    bool _prevLeftPressed = false;
    bool _prevRightPressed = false;
};

/// A destination that hands a teleport on to the nearest station of its group.
class ActivateTeleportGroup final : public Component {
public:
    static void Describe(TypeBuilder<ActivateTeleportGroup>& type);

    void OnFirstFrame() override;

private:
    void Teleporting(const DestinationEvent& event);

    Ref<FlexibleTeleporter> _teleport;  ///< The one in the loaded scenes unless it is given another.
    Ref<RotationalTeleportEnabler> _teleportGroup;
    bool showHoverState = false;
};

/// A destination marker that only logs.
class ActivateRotationalTeleportGroup final : public DestinationMarker {
public:
    void OnCreate() override;
};

}
