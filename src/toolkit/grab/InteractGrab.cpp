/*
 * Moves an interactable object into and out of a hand, driven by the grab button or by direct
 * calls. A grab first frees the object from its other holder, then links hand and object, notes
 * the object's previous state and attaches it. A release undoes the links, detaches the object and
 * offers it to the zones it hovers over, and only then tells listeners. Recent controller motion
 * is kept alongside, for the velocities.
 */
#include "toolkit/grab/InteractGrab.h"

#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/attach/DRELK_BaseGrabAttach.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {

void InteractGrab::Describe(TypeBuilder<InteractGrab>& type)
{
    type.Field("controllerEvents", &InteractGrab::_events)
        .Field("grabButton", &InteractGrab::_grabButton)
        .Field("throwMultiplier", &InteractGrab::_throwMultiplier);
}

InteractGrab* InteractGrab::Of(Hand hand)
{
    const Object* object = PlayerRig::handObject(hand);
    return object ? object->GetComponentInChildren<InteractGrab>() : nullptr;
}

void InteractGrab::setControllerEvents(ControllerEvents* events)
{
    _events = events;
    Rebind();
}

void InteractGrab::setGrabButton(ButtonAlias button)
{
    _grabButton = button;
    Rebind();
}

Transform& InteractGrab::attachPoint() const
{
    return hand() ? *PlayerRig::controller(*hand()) : transform();
}

DRELK_InteractableObject* InteractGrab::GetGrabbableObject() const
{
    const auto* touch = GetComponent<DRELK_InteractTouch>();
    DRELK_InteractableObject* touched = touch ? touch->touchedObject() : nullptr;
    return touched && touched->isGrabbable ? touched : nullptr;
}

void InteractGrab::AttemptGrab()
{
    if (DRELK_InteractableObject* grabbable = GetGrabbableObject())
        AttemptGrab(*grabbable);
}

void InteractGrab::AttemptGrab(DRELK_InteractableObject& interactable)
{
    // Each step raises events, whose handlers may have other plans.
    const auto canGrab = [&] {
        return !_held && isActiveAndEnabled() && interactable.isActiveAndEnabled() && interactable.isGrabbable;
    };
    if (!canGrab())
        return;

    // Must come before the release below: that release offers the object to every hovered zone,
    // which could snap it up on its way to this hand.
    interactable._hoveredZones.clear();
    if (interactable._hand)
        interactable._hand->ForceRelease();
    if (interactable._zone)
        interactable._zone->Unsnap();
    if (auto* touch = GetComponent<DRELK_InteractTouch>())
        touch->ForceTouch(interactable);
    // Handlers of the steps above may have filled this hand, switched something off, or given the
    // object to another hand or zone.
    if (!canGrab() || interactable._hand || interactable._zone)
        return;

    _held = interactable;
    _undroppable = nullptr;
    interactable._hand = this;
    // Taken after the old holder has let go and before Attach, so that it describes the free
    // object and not a held one.
    interactable.previousState = PreviousState::Of(interactable);
    interactable.grabAttach().Attach(*this);

    objectGrabbed.Raise(interactable);
    // A handler of objectGrabbed may already have let go, and then the object's own event is left
    // out.
    if (_held == &interactable)
        interactable.grabbed().Raise({interactable, object()});
}

void InteractGrab::AttemptRelease()
{
    if (_held && _held->IsDroppable())
        Release(true);
}

void InteractGrab::Release(bool thrown)
{
    // Emptying the hand first makes a nested release, from a handler further down, return at once.
    DRELK_InteractableObject* interactable = std::exchange(_held, nullptr).get();
    if (!interactable)
        return;

    interactable->_hand = nullptr;
    // Grabbable afterwards only if both flags are true: clearing either one during the hold keeps
    // the object from being grabbed again.
    interactable->isGrabbable &= interactable->previousState.grabbable;
    if (interactable->useOnlyIfGrabbed)
        interactable->StopUsing();
    interactable->grabAttach().Detach(thrown);

    for (const Ref<DRELK_SnapDropZone>& zone : std::exchange(interactable->_hoveredZones, {}))
        if (zone)
            zone->Receive(*interactable);
    objectUngrabbed.Raise(*interactable);
    interactable->ungrabbed().Raise({*interactable, object()});
}

void InteractGrab::NoteGrabButton(bool pressed, const ControllerEvent& event)
{
    (pressed ? grabButtonPressed : grabButtonReleased).Raise(event);
}

void InteractGrab::DoGrabObject(const ControllerEvent& event)
{
    NoteGrabButton(true, event);
    AttemptGrab();
}

void InteractGrab::DoReleaseObject(const ControllerEvent& event)
{
    AttemptRelease();
    NoteGrabButton(false, event);
}

Vec3 InteractGrab::Smoothed(Vec3 Motion::*quantity) const
{
    // A plain mean over all four slots, including those still empty after OnEnable: one frame at 2
    // m/s reads as 0.5 m/s. The sum is then turned from the space of the attach point's parent
    // into the world.
    Vec3 sum;
    for (const Motion& motion : _recent)
        sum += motion.*quantity;
    const Transform* space = attachPoint().parent();
    return (space ? space->TransformDirection(sum) : sum) / float(_recent.size());
}

Vec3 InteractGrab::velocity() const
{
    return Smoothed(&Motion::velocity);
}

Vec3 InteractGrab::angularVelocity() const
{
    return Smoothed(&Motion::angularVelocity);
}

void InteractGrab::OnEnable()
{
    setControllerEvents(_events ? _events.get() : GetComponentInParent<ControllerEvents>());
    // Motion from before the hand was switched off must not count towards a new throw.
    _recent = {};
}

void InteractGrab::OnFrame()
{
    if (const std::optional<Hand> side = hand()) {
        const auto& controller = Rig::Get().controller(*side);
        _recent[size_t(Time::frame()) % _recent.size()] = {controller.velocity, controller.angularVelocity};
    }
    // What was picked up in a level goes with that level.
    if (_held && !_held->previousState.scene)
        _held->object().Destroy();

    // The exchange allows a single attempt, and none if another hand or a zone has the object by
    // now.
    if (const auto lost = std::exchange(_undroppable, nullptr); lost && !lost->isGrabbed() && !lost->isInZone())
        AttemptGrab(*lost);
}

void InteractGrab::OnDisable()
{
    Rebind();
    // Has to be noted before ForceRelease, which empties _held.
    if (_held && !_held->IsDroppable())
        _undroppable = _held;
    ForceRelease();
}

}
