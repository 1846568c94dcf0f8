/*
 * Shows one version of a place at a time and moves the player between the versions. The zones
 * share a list and a current zone: enabling a zone fills the list, and SetActiveZone walks it to
 * switch each zone's root objects on or off. Teleport builds on that and also shifts the play
 * area, and TeleportToZone picks zones by name.
 */
#include "game/core/checkpoints/TimeZoneRoot.h"

#include "engine/scene/Scenes.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void TimeZoneRoot::Describe(TypeBuilder<TimeZoneRoot>& type)
{
    type.Field("_locationReference", &TimeZoneRoot::_locationReference)
        .Field("_rootObjectList", &TimeZoneRoot::_rootObjectList)
        .Field("_initiallyActive", &TimeZoneRoot::_initiallyActive);
}

void TimeZoneRoot::Check() const
{
    // Teleport reads this point of both zones without testing it.
    if (!_locationReference)
        throw ContentError("a time zone needs a \"_locationReference\"");
}

void TimeZoneRoot::OnEnable()
{
    // A level's other zones may not be enabled yet, and must be hidden all the same.
    Zones& zones = *_zones ? **_zones : _zones->emplace();
    // Each zone that is enabled repeats this search, so those already listed are skipped.
    for (TimeZoneRoot* zone : FindComponents<TimeZoneRoot>())
        if (!std::ranges::count(zones, Ref(zone)))
            zones.emplace_back(zone);

    if (_initiallyActive)
        SetActiveZone(*this);
}

void TimeZoneRoot::OnDestroy()
{
    // The list is static and outlasts the zones in it.
    if (*_zones)
        std::erase(**_zones, this);
}

void TimeZoneRoot::SetActiveZone(TimeZoneRoot& zoneRoot)
{
    *_currentTimeZone = zoneRoot;
    // value_or gives a copy, so the list may change during SetActive without upsetting the loop.
    for (const Ref<TimeZoneRoot>& zone : _zones->value_or(Zones()))
        if (zone)
            for (const Ref<Object>& root : zone->_rootObjectList)
                if (root)
                    root->SetActive(zone == *_currentTimeZone);
}

void TimeZoneRoot::Teleport()
{
    // Taken first, since SetActiveZone overwrites the current zone. With reference points at x = 0
    // and x = 100, the play area is shifted by 100 and the player keeps the same offset from the
    // point.
    const Ref<TimeZoneRoot> from = *_currentTimeZone;
    SetActiveZone(*this);
    if (Transform* playArea = PlayerRig::playArea(); playArea && from)
        playArea->Translate(_locationReference->position() - from->_locationReference->position());
}

void TimeZoneRoot::TeleportToZone(std::string_view name)
{
    if (!*_zones)
        Log::Error("Trying to teleport to a timezone in a scene with no time zones.");

    bool found = false;
    // If several zones share the name, each is entered in turn. The shifts add up, so the player
    // ends in the last one.
    for (const Ref<TimeZoneRoot>& zone : _zones->value_or(Zones())) {
        if (zone && zone->name() == name) {
            zone->Teleport();
            found = true;
        }
    }
    if (!found)
        Log::Error("Can't teleport: Failed to find time zone '{}'", name);
}

}
