/*
 * Keeps one station of a ring active and moves the player between them. StickChanged records
 * whether the stick is pushed to a side, and OnFrame turns a new push into a step and a forced
 * teleport. A finished teleport reaches Teleported, which works out the station it led to and
 * leaves that for OnFrame through Request. ActivateTeleportGroup acts earlier: when a teleport to
 * its own marker is announced, it has the group activate the closest station and sends the
 * teleport there instead.
 */
#include "game/player/teleport/RotationalTeleportEnabler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/teleport/FlexibleTeleporter.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {
namespace {

/// It must be pushed past one mark to count, and come back to another to count again.
bool IsPushed(bool wasPushed, float axis)
{
    // An axis at 0.4 does not start a push, but keeps one going that had passed 0.5. A stick
    // trembling around a single mark would otherwise step several times.
    return axis > (wasPushed ? 0.2f : 0.5f);
}

void LogPointer(std::string_view action, const DestinationEvent& event)
{
    const Vec3 tip = event.destinationPosition;
    Log::Info("Controller on index '{0}' is {1} at a distance of {2} on object named [{3}] on the collider named [{4}] "
              "- the pointer tip position is/was: ({5:.2f}, {6:.2f}, {7:.2f})",
              event.hand ? int(*event.hand) : -1, action, event.distance,
              event.target ? std::string_view(event.target->object().name()) : "<NO VALID TARGET>",
              event.collider ? std::string_view(event.collider->name()) : "<NO VALID COLLIDER>", tip.x, tip.y, tip.z);
}

}

void RotationalTeleportEnabler::Describe(TypeBuilder<RotationalTeleportEnabler>& type)
{
    using T = RotationalTeleportEnabler;
    type.Field("_controllerEvents", &T::_controllerEvents)
        .Field("_teleportPositions", &T::_teleportPositions)
        .Field("_playerPositions", &T::_playerPositions);
}

void RotationalTeleportEnabler::Check() const
{
    // The lists are paired by index. count() takes the shorter one, so loops stay in range even
    // when the sizes differ.
    if (_teleportPositions.size() != _playerPositions.size())
        throw ContentError("each station needs a marker and a place for the player");
}

void RotationalTeleportEnabler::OnFirstFrame()
{
    SetActiveStation(-1);
    ListenToStick();
    RefreshTeleporter();
}

void RotationalTeleportEnabler::OnFrame()
{
    ListenToStick();
    // True just in the frame where the push is new: the exchange stores the present state and
    // gives back the last one. A stick that is held over therefore steps once.
    const bool _leftDown = !std::exchange(_prevLeftPressed, _leftPressed) && _leftPressed;
    const bool _rightDown = !std::exchange(_prevRightPressed, _rightPressed) && _rightPressed;

    if (!_teleport || !_teleport->object().isActiveInHierarchy())
        RefreshTeleporter();
    // Applied before the stick is looked at, so that a step in the same frame starts from the
    // station that the teleport led to.
    if (std::exchange(_needsSetActive, false))
        SetActiveStation(_needsSetActiveStation);

    // The stick works the menu while one is open, and must not step the player about behind it.
    const bool isInMenu = SwitchHandAliases::instance() && SwitchHandAliases::instance()->isOverridden();
    if (_stationIndex >= 0 && (_leftDown || _rightDown) && _teleport && !isInMenu) {
        // Adding count() keeps the left side of the remainder from going negative. With 4
        // stations, left from 0 gives (0 + 4 - 1) % 4 = 3, and right from 3 gives 8 % 4 = 0.
        SetActiveStation((_stationIndex + count() + (_leftDown ? -1 : 1)) % count());
        const Transform& place = _playerPositions[_stationIndex]->transform();
        _teleport->ForceTeleport(place.position(), place.rotation());
    }
}

void RotationalTeleportEnabler::ListenToStick()
{
    ControllerEvents* wanted = _controllerEvents ? _controllerEvents.get() : ControllerEvents::Of(Hand::Right);
    if (_listeningTo == wanted)
        return;
    // The old controller is let go first, or both would go on setting the same two flags.
    if (_listeningTo)
        _listeningTo->RemoveHandlersOf(this);
    _listeningTo = wanted;
    if (wanted)
        wanted->axisChanged(ButtonType::Stick).Add(this, &RotationalTeleportEnabler::StickChanged);
}

void RotationalTeleportEnabler::StickChanged(const ControllerEvent& event)
{
    _rightPressed = IsPushed(_rightPressed, event.stick.x);
    _leftPressed = IsPushed(_leftPressed, -event.stick.x);
}

void RotationalTeleportEnabler::RefreshTeleporter()
{
    // OnFrame comes here again whenever the teleporter is gone or inactive. Should the search give
    // the same one, removing the handler first keeps it from being called twice.
    if (_teleport)
        _teleport->Teleported.RemoveAll(this);
    _teleport = FindComponent<FlexibleTeleporter>();
    if (_teleport)
        _teleport->Teleported.Add(this, &RotationalTeleportEnabler::Teleported);
}

void RotationalTeleportEnabler::SetActiveStation(int index)
{
    _stationIndex = index;
    Log::Info("station: {0}", index);
    for (int i = 0; i < count(); ++i)
        _teleportPositions[i]->SetActive(i == index);
}

std::pair<Vec3, std::optional<Quat>> RotationalTeleportEnabler::ActivateClosestStation(Vec3 current)
{
    const auto places = std::span(_playerPositions).first(count());
    const auto closest = std::ranges::min_element(
        places, {}, [&](const Ref<Object>& place) { return LengthSquared(place->transform().position() - current); });
    // An empty list has no closest place, so the iterator is not used until that case has
    // returned.
    SetActiveStation(places.empty() ? -1 : int(closest - places.begin()));
    if (places.empty())
        return {};
    return {(*closest)->transform().position(), (*closest)->transform().rotation()};
}

void RotationalTeleportEnabler::Request(int station)
{
    // Only the last request before the next OnFrame counts. Waiting until then means that no
    // marker is shown or hidden while the teleport's event is still being raised.
    _needsSetActiveStation = station;
    _needsSetActive = true;
}

void RotationalTeleportEnabler::Teleported(const DestinationEvent& event)
{
    const Object* target = event.target ? &event.target->object() : nullptr;
    Log::Info("Target: {0}", target ? std::string_view(target->name()) : "");
    // A target with an ActivateTeleportGroup has its station chosen while the teleport is under
    // way, and going on from here could undo that.
    if (!target || target->name() == "TargetPoint" || target->GetComponent<ActivateTeleportGroup>())
        return;

    // Stands if the target lies under none of the station markers. A match below replaces it.
    Request(-1);
    // The last letter picks a neighbour of the station that the target belongs to. With 4
    // stations, a target under the first whose name ends in R requests (4 - 1 + 0) % 4 = 3, one
    // ending in L requests 1, and any other requests 0.
    const int direction = target->name().ends_with('R') ? -1 : target->name().ends_with('L') ? 1 : 0;
    for (int i = 0; i < count(); ++i)
        if (target->transform().IsChildOf(_teleportPositions[i]->transform()))
            Request((count() + direction + i) % count());
}

void ActivateTeleportGroup::Describe(TypeBuilder<ActivateTeleportGroup>& type)
{
    using T = ActivateTeleportGroup;
    type.Field("_teleport", &T::_teleport)
        .Field("_teleportGroup", &T::_teleportGroup)
        .Field("showHoverState", &T::showHoverState);
}

void ActivateTeleportGroup::OnFirstFrame()
{
    auto* marker = GetComponent<DestinationMarker>();
    if (!marker)
        return LogMissingComponent(*this, type().name, "DestinationMarker");
    if (!_teleportGroup)
        return Log::Error(*this, "ActivateTeleportGroup has no _teleportGroup to hand the teleport on to");

    if (!_teleport)
        _teleport = FindComponent<FlexibleTeleporter>();
    // Joined only after the checks above, so Teleporting can count on having a group.
    if (_teleport)
        _teleport->Teleporting.Add(this, &ActivateTeleportGroup::Teleporting);

    const auto report = [this](DestinationMarker::Signal& signal, std::string_view action) {
        signal.Add(this, [action](const DestinationEvent& event) { LogPointer(action, event); });
    };
    report(marker->markerEntered, "POINTER IN");
    if (showHoverState)
        report(marker->markerHovered, "POINTER HOVER");
    report(marker->markerExited, "POINTER OUT");
    report(marker->markerSet, "POINTER DESTINATION");
}

void ActivateTeleportGroup::Teleporting(const DestinationEvent& event)
{
    // The teleporter announces teleports to other destinations here too.
    if (event.target != &transform())
        return;
    Log::Info("Teleporting run!");
    // Closest to the teleporter's own transform, not to the marker that was pointed at.
    const auto [position, rotation] = _teleportGroup->ActivateClosestStation(_teleport->transform().position());
    _teleport->SetActualTeleportDestination(position, rotation);
}

void ActivateRotationalTeleportGroup::OnCreate()
{
    markerEntered.Add([] { Log::Info("Enter!"); });
    markerExited.Add([] { Log::Info("Exit!"); });
    markerSet.Add([] { Log::Info("Set!"); });
}

}
