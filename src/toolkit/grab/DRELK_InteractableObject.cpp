/*
 * Keeps what hands and snap zones are doing with an object, and lets the object end it. Use
 * belongs to one user at a time, touches are a list of hands with their types, and hovered zones
 * decide whether an object meant for zones may be dropped. PreviousState records the parent, scene
 * and physics state, so that they can be put back separately.
 */
#include "toolkit/grab/DRELK_InteractableObject.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "toolkit/grab/HandSensor.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/grab/attach/ChildOfHandGrabAttach.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {

PreviousState PreviousState::Of(const DRELK_InteractableObject& interactable)
{
    const auto* body = interactable.GetComponent<RigidBody>();
    // An object without a body is recorded as kinematic; RestoreBody has an effect only if there
    // is a body by then.
    return {interactable.transform().parent(), interactable.object().scene(), !body || body->isKinematic(),
            interactable.isGrabbable};
}

void PreviousState::RestoreParent(Object& object) const
{
    if (parent)
        object.transform().SetParent(parent.get());
    else
        (scene ? *scene : Scenes::Get().active()).Adopt(object);
}

void PreviousState::RestoreBody(Object& object) const
{
    if (auto* body = object.GetComponent<RigidBody>())
        body->setKinematic(kinematic);
}

void DRELK_InteractableObject::Describe(TypeBuilder<DRELK_InteractableObject>& type)
{
    using T = DRELK_InteractableObject;
    type.Field("isGrabbable", &T::isGrabbable)
        .Field("validDrop", &T::validDrop)
        .Field("dropOnFullZone", &T::dropOnFullZone)
        .Field("isUsable", &T::isUsable)
        .Field("holdButtonToUse", &T::holdButtonToUse)
        .Field("useOnlyIfGrabbed", &T::useOnlyIfGrabbed)
        .Field("pointerActivatesUse", &T::pointerActivatesUse)
        .Operation("ForceStopInteracting", &T::ForceStopInteracting);
}

void DRELK_InteractableObject::StandDownIfHighlight()
{
    // A copy made as a zone's highlight is only for show, so it must not answer to hands.
    if (DRELK_SnapDropZone::isInstantiatingHighlight())
        setEnabled(false);
}

void DRELK_InteractableObject::OnDestroy()
{
    if (_zone)
        _zone->Vacate();
}

bool DRELK_InteractableObject::Is(InteractionType type) const
{
    if (type == InteractionType::Grab)
        return isGrabbed();
    return type == InteractionType::Use ? isUsed() : std::ranges::count(_touchers, type, &Toucher::type) > 0;
}

DRELK_BaseGrabAttach& DRELK_InteractableObject::grabAttach() const
{
    auto* attach = GetComponent<DRELK_BaseGrabAttach>();
    // Asking is enough to add the default attachment, so a different one must be on the object
    // before the first call.
    return attach ? *attach : object().AddComponent<ChildOfHandGrabAttach>();
}

bool DRELK_InteractableObject::IsDroppable() const
{
    // Only OnlyInZone needs the zones; the other settings answer at once.
    if (validDrop != DropType::OnlyInZone)
        return validDrop == DropType::Anywhere;
    return std::ranges::any_of(_hoveredZones, [&](const Ref<DRELK_SnapDropZone>& zone) {
        // One hovered zone that accepts objects is enough, and a full one counts only with
        // dropOnFullZone.
        return zone && zone->acceptObjects && (dropOnFullZone || zone->isFree());
    });
}

void DRELK_InteractableObject::ForceStopInteracting()
{
    _hoveredZones.clear();
    StopUsing();
    if (_hand)
        _hand->ForceRelease();
    // Goes through a copy, because StopTouching may take entries out of the list during the loop.
    for (const Toucher& toucher : std::vector(_touchers))
        if (toucher.sensor)
            toucher.sensor->StopTouching(*this);
}

void DRELK_InteractableObject::StartUsing(Object& user)
{
    // A repeated start by the same user leaves usingState alone, which lets DRELK_InteractUse
    // count a second press.
    if (_user == &user)
        return;
    // The earlier user hears the end of its use before the new one begins.
    StopUsing();
    _user = user;
    began(InteractionType::Use).Raise({*this, user});
}

void DRELK_InteractableObject::StopUsing()
{
    usingState = 0;
    // The user is cleared before the event is raised, so a handler that calls this again raises no
    // second one. If the user is already gone, there is no event.
    if (const Ref<Object> user = std::exchange(_user, nullptr))
        ended(InteractionType::Use).Raise({*this, *user});
}

void DRELK_InteractableObject::SetZoneHover(DRELK_SnapDropZone& zone, bool hovering)
{
    // Removed first in either case, so a zone is listed at most once however often it reports
    // hovering; zones that have gone are dropped as well.
    std::erase_if(_hoveredZones, [&](const Ref<DRELK_SnapDropZone>& known) { return !known || known == &zone; });
    if (hovering)
        _hoveredZones.emplace_back(zone);
}

}
