/*
 * Takes an interactable object into a zone, eases it into place as a child and gives it back
 * later. Trigger events feed two lists, the colliders inside and the objects they belong to, which
 * OnFrame prunes before it decides whether the ghost shows. Receive records the object's earlier
 * state and starts Transition, and FinishSnap completes the move and raises the snapped events.
 * Vacate is the one way out and restores that state, with Unsnap adding the events. Listeners may
 * change the occupant, so Receive and FinishSnap check it again after raising an event.
 */
#include "toolkit/snap/DRELK_SnapDropZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/DRELK_PolicyList.h"
#include "toolkit/highlight/GhostHighlighter.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {
namespace {

DRELK_InteractableObject* InteractableOf(const Ref<Collider>& collider)
{
    return collider && collider->isActiveAndEnabled() ? collider->GetComponentInParent<DRELK_InteractableObject>()
                                                      : nullptr;
}

}

void DRELK_SnapDropZone::Describe(TypeBuilder<DRELK_SnapDropZone>& type)
{
    using T = DRELK_SnapDropZone;
    type.Field("acceptObjects", &T::acceptObjects)
        .Field("policy", &T::_policy)
        .Field("startsWith", &T::_startsWith)
        .Field("snapSeconds", &T::_snapSeconds)
        .Field("highlightTemplate", &T::_highlightTemplate)
        .Field("highlightColour", &T::_highlightColour)
        .Field("highlightAlways", &T::_highlightAlways)
        .Operation("ForceUnsnap", &T::ForceUnsnap);
}

void DRELK_SnapDropZone::OnCreate()
{
    if (object().tag() == Object::kUntagged)
        object().setTag(std::string(DRELK_InteractTouch::_SDZ));
    if (_highlightTemplate)
        _highlightSource = _highlightTemplate->root();
    InitaliseHighlightObject();
}

void DRELK_SnapDropZone::OnFirstFrame()
{
    if (_startsWith)
        ForceSnap(*_startsWith);
}

void DRELK_SnapDropZone::OnFrame()
{
    // A collider that is switched off or destroyed makes no exit.
    std::erase_if(_inside, [](const Ref<Collider>& collider) { return !InteractableOf(collider); });
    std::erase(_currentValidSnapObjects, nullptr);
    // Goes backwards because each removal shortens the list. An object with two colliders still
    // counts while one of them is inside, and is dropped once the count is 0.
    for (size_t i = _currentValidSnapObjects.size(); i-- > 0;)
        if (std::ranges::count(_inside, _currentValidSnapObjects[i].get(), InteractableOf) == 0)
            RemoveCurrentValidSnapObject(*_currentValidSnapObjects[i]);

    ShowHighlight(acceptObjects && (willSnap() || (_highlightAlways && isFree())));
}

void DRELK_SnapDropZone::OnDisable()
{
    // An occupant still on its way is given up without an event, while one in place stays snapped.
    if (!_isSnapped)
        Vacate();
    _inside.clear();
    for (const Ref<DRELK_InteractableObject>& interactable : std::vector(_currentValidSnapObjects))
        if (interactable)
            RemoveCurrentValidSnapObject(*interactable);
    ShowHighlight(false);
}

void DRELK_SnapDropZone::OnTriggerEnter(Collider& collider)
{
    DRELK_InteractableObject* interactable = InteractableOf(collider);
    // A zone that sits on the object itself must not take that object. A true result from Check
    // means that the policy refuses it.
    if (!interactable || transform().IsChildOf(interactable->transform()) ||
        DRELK_PolicyList::Check(interactable->object(), _policy.get()))
        return;

    _inside.emplace_back(collider);
    if (!IsCurrentValidSnapObject(*interactable))
        AddCurrentValidSnapObject(*interactable);
    CheckCanSnap(*interactable);
}

void DRELK_SnapDropZone::OnTriggerExit(Collider& collider)
{
    // The object itself stays listed until the next OnFrame, which looks whether another of its
    // colliders is still inside.
    std::erase(_inside, &collider);
}

bool DRELK_SnapDropZone::ValidSnapObject(const DRELK_InteractableObject& interactable, bool grabbed) const
{
    return interactable.isGrabbed() == grabbed && !DRELK_PolicyList::Check(interactable.object(), _policy.get());
}

void DRELK_SnapDropZone::CheckCanSnap(DRELK_InteractableObject& interactable)
{
    if (!ValidSnapObject(interactable, true))
        return;
    if (!IsCurrentValidSnapObject(interactable))
        AddCurrentValidSnapObject(interactable);
    interactable.SetZoneHover(*this, true);
}

bool DRELK_SnapDropZone::IsCurrentValidSnapObject(const DRELK_InteractableObject& interactable) const
{
    return std::find(_currentValidSnapObjects.begin(), _currentValidSnapObjects.end(), &interactable) !=
           _currentValidSnapObjects.end();
}

void DRELK_SnapDropZone::AddCurrentValidSnapObject(DRELK_InteractableObject& interactable)
{
    _currentValidSnapObjects.emplace_back(interactable);
    // An object may come in without being held, so this subscription makes it hover when it is
    // grabbed later, inside the zone.
    interactable.grabbed().Add(this, [this](const InteractableEvent& event) { CheckCanSnap(event.sender); });
}

void DRELK_SnapDropZone::RemoveCurrentValidSnapObject(DRELK_InteractableObject& interactable)
{
    std::erase(_currentValidSnapObjects, &interactable);
    interactable.grabbed().RemoveAll(this);
    interactable.SetZoneHover(*this, false);
}

bool DRELK_SnapDropZone::ValidSnappableObjectIsHovering() const
{
    return std::ranges::any_of(_currentValidSnapObjects,
                               [](const auto& interactable) { return interactable && interactable->isGrabbed(); });
}

std::vector<DRELK_InteractableObject*> DRELK_SnapDropZone::GetHoveringObjects() const
{
    std::vector<DRELK_InteractableObject*> hovering;
    for (const Ref<DRELK_InteractableObject>& interactable : _currentValidSnapObjects)
        if (interactable && interactable->isGrabbed())
            hovering.push_back(interactable.get());
    return hovering;
}

void DRELK_SnapDropZone::ForceSnap(Object& object)
{
    auto* interactable = object.GetComponentInParent<DRELK_InteractableObject>();
    if (!interactable || !acceptObjects || !isFree() || DRELK_PolicyList::Check(interactable->object(), _policy.get()))
        return;

    // Receive refuses an object that is held or in a zone, so both ties are cut first. Unsnap also
    // gives the object its earlier parent and body state back, so that this zone records those and
    // not the ones the old zone gave it.
    interactable->ForceStopInteracting();
    if (interactable->_zone)
        interactable->_zone->Unsnap();
    Receive(*interactable);
}

void DRELK_SnapDropZone::Receive(DRELK_InteractableObject& interactable)
{
    if (!acceptObjects || !isFree() || interactable.isInZone() || interactable.isGrabbed())
        return;

    _occupant = interactable;
    _isSnapped = false;
    // Must come before the body is made kinematic and the parent changes, or Vacate would restore
    // the snapped state.
    _beforeSnap = PreviousState::Of(interactable);
    interactable._zone = this;
    if (auto* body = interactable.GetComponent<RigidBody>())
        body->setKinematic(true);

    OnObjectSnappingToDropZone({*this, interactable});
    Log::Info("Snapping anim!{0}", _snapSeconds);
    // A listener may have emptied the zone or filled it with something else by now.
    if (_occupant != &interactable)
        return;

    // As a child it keeps up with a zone that moves, such as a belt's.
    interactable.transform().SetParent(&transform());
    if (_snapSeconds > 0 && isActiveAndEnabled())
        _transition = StartRoutine(Transition());
    else
        FinishSnap();
}

Routine DRELK_SnapDropZone::Transition()
{
    // The pose is relative to the zone, so the path to the zero pose holds while the zone moves.
    // With _snapSeconds at 0.15, an elapsed time of 0.075 puts 0.5 into the easing. The loop ends
    // without a step at the full share, so FinishSnap sets the exact pose.
    const Pose start = _occupant->transform().localPose();
    float elapsed = 0;
    while (elapsed < _snapSeconds) {
        const float share = SmoothStep(0, 1, elapsed / _snapSeconds);
        _occupant->transform().setLocalPose(
            {Lerp(start.position, Vec3(), share), Slerp(start.rotation, Quat(), share)});
        co_await NextFrame();
        if (!_occupant || !_occupant->object().isActiveInHierarchy())
            co_return Vacate();
        elapsed += Time::delta();
    }
    FinishSnap();
}

void DRELK_SnapDropZone::FinishSnap()
{
    DRELK_InteractableObject& interactable = *_occupant;
    interactable.transform().setLocalPose({});
    // Set before the events, so that snappedObject() already answers in their listeners. If a
    // listener of the first takes the object out, the second is not raised.
    _isSnapped = true;
    interactable.snappedToZone.Raise({interactable, object()});
    if (snappedObject() == &interactable)
        OnObjectSnappedToDropZone({*this, interactable});
}

void DRELK_SnapDropZone::Vacate()
{
    _transition.Stop();
    _isSnapped = false;
    // The occupant is cleared before anything is restored, and a null or destroyed one leaves
    // nothing to restore.
    if (const Ref<DRELK_InteractableObject> interactable = std::exchange(_occupant, nullptr)) {
        interactable->_zone = nullptr;
        _beforeSnap.RestoreParent(interactable->object());
        _beforeSnap.RestoreBody(interactable->object());
    }
}

void DRELK_SnapDropZone::Unsnap()
{
    // Read before Vacate, which clears it. An object still on its way gives null here and so
    // leaves without events.
    DRELK_InteractableObject* interactable = snappedObject();
    Vacate();
    if (interactable) {
        interactable->unsnappedFromZone.Raise({*interactable, object()});
        OnObjectUnsnappedFromDropZone({*this, *interactable});
    }
}

void DRELK_SnapDropZone::InitaliseHighlightObject(bool removeOldObject)
{
    if (removeOldObject)
        DeleteHighlightObject();
    GenerateHighlightObject();
}

void DRELK_SnapDropZone::GenerateHighlightObject()
{
    // Does nothing while a ghost exists, which is why a replacement needs the old one deleted
    // first.
    if (_highlightSource && !_highlightObject)
        AdoptHighlight(CopyAsHighlight(*_highlightSource, "HighlightObject"));
}

void DRELK_SnapDropZone::DeleteHighlightObject()
{
    if (const Ref<Object> container = std::exchange(_highlightContainer, nullptr)) {
        // HighlightContainer looks for its child by name, so the new name keeps it from picking up
        // this one again.
        container->setName("Discarded highlight");
        container->SetActive(false);
        container->Destroy();
    }
    _highlightObject = nullptr;
}

Object& DRELK_SnapDropZone::HighlightContainer()
{
    if (!_highlightContainer) {
        constexpr const char* kName = "HighlightContainer";
        Object* existing = object().FindChild(kName);
        _highlightContainer = existing ? existing : &object().AddChild(kName);
        _highlightContainer->SetActive(false);
    }
    return *_highlightContainer;
}

Object& DRELK_SnapDropZone::CopyAsHighlight(const Object& original, std::string name)
{
    // The container is hidden meanwhile, so nothing that is stripped has ever run.
    HighlightContainer().SetActive(false);
    *_highlightInstantiate = true;
    Object& copy = Instantiate(original, {.parent = &HighlightContainer().transform()});
    copy.setName(std::move(name));
    copy.SetActive(true);
    copy.transform().setLocalPose({});
    copy.transform().setScale(original.transform().scale());
    *_highlightInstantiate = false;

    // The markers have to be read before the loop below erases them along with the other
    // components that are not MeshRenderers.
    copy.ForEachInChildren<PlayerObject>(
        [](PlayerObject& marker) {
            if (marker.kind == PlayerObject::Kind::Highlighter)
                marker.object().SetActive(false);
        },
        Inactive::Include);
    for (Component* component : copy.GetComponentsInChildren<Component>(Inactive::Include))
        if (!dynamic_cast<MeshRenderer*>(component))
            component->object().Erase(*component);
    return copy;
}

void DRELK_SnapDropZone::AdoptHighlight(Object& ghost)
{
    _highlightObject = ghost;
    // A highlighter on the ghost itself is preferred. A stripped copy has none and gets a
    // GhostHighlighter.
    auto* highlighter = ghost.GetComponent<BaseHighlighter>();
    if (!highlighter)
        highlighter = &ghost.AddComponent<GhostHighlighter>();
    highlighter->Initialise(_highlightColour, &ghost);
    highlighter->Highlight(_highlightColour);
    ShowHighlight(false);
}

void DRELK_SnapDropZone::ShowHighlight(bool show)
{
    if (_highlightContainer)
        _highlightContainer->SetActive(show);
}

}
