/*
 * Passes a hand's grip from one control to the next without the player letting go. When the
 * interaction beside FollowOnGrab completes, the hand that holds the sender is moved to
 * _destination, and later grabs of the first object are sent on there too. FollowOnReset watches a
 * control's limit and calls for the way back.
 */
#include "game/interaction/grab/FollowOnGrab.h"

#include "game/core/components/Beside.h"
#include "game/interaction/Interaction.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

// A rotator is held by a separate interactable object, so it is asked for that one before the
// object's own component is tried.
DRELK_InteractableObject* GrabbableOf(const Object& control)
{
    const auto* rotator = control.GetComponent<DRELK_ArtificialRotator>();
    return rotator ? &rotator->GetControlInteractableObject() : control.GetComponent<DRELK_InteractableObject>();
}

InteractGrab* HandHolding(const Object* control)
{
    const DRELK_InteractableObject* grabbable = control ? GrabbableOf(*control) : nullptr;
    InteractGrab* hand = grabbable ? grabbable->grabbingHand() : nullptr;
    if (!hand)
        Log::Info("No grab!");
    return hand;
}

}

void FollowOnGrab::Describe(TypeBuilder<FollowOnGrab>& type)
{
    type.Field("_destination", &FollowOnGrab::_destination);
}

void FollowOnGrab::Check() const
{
    if (!_destination || _destination == &object())
        throw ContentError("a follow-on needs another object as its \"_destination\"");
}

void FollowOnGrab::OnFirstFrame()
{
    _source = Beside<Interaction>(*this);
    _firstGrab = Beside<DRELK_InteractableObject>(*this);
    if (!_source || !_firstGrab)
        return;
    _source->onInteractionComplete.Add(this, &FollowOnGrab::Completed);
    // isGrabbed is tested first because the hand is dereferenced.
    _firstGrab->grabbed().Add(this, [this] {
        if (_secondStageReached && _firstGrab->isGrabbed())
            HandOver(*_firstGrab->grabbingHand(), *_destination);
    });
}

void FollowOnGrab::Completed(Tracked* sender, Interaction&)
{
    // A null sender, or one that is not a component, gives null here, and HandHolding answers that
    // with no hand.
    const auto* control = dynamic_cast<Component*>(sender);
    if (InteractGrab* hand = HandHolding(control ? &control->object() : nullptr)) {
        HandOver(*hand, *_destination);
        _secondStageReached = true;
    }
}

void FollowOnGrab::FollowOnReset()
{
    // Cleared before the hand returns to the first object, as that grab raises the listener set in
    // OnFirstFrame, which would otherwise send it straight back to _destination. It is set again
    // only if a hand was moved.
    _secondStageReached = false;
    if (InteractGrab* hand = HandHolding(_destination.get())) {
        HandOver(*hand, object());
        _secondStageReached = true;
    }
}

void FollowOnGrab::HandOver(InteractGrab& hand, const Object& control) const
{
    // The old grip goes first. If `control` has nothing to grab, the hand ends up empty.
    hand.ForceRelease();
    if (DRELK_InteractableObject* grabbable = GrabbableOf(control))
        hand.AttemptGrab(*grabbable);
    else
        Log::Error("Unable to find a DRELK_InteractableObject on {}", name());
}

void FollowOnReset::Describe(TypeBuilder<FollowOnReset>& type)
{
    using T = FollowOnReset;
    type.Field("_controllable", &T::_controllable)
        .Field("_targetLocation", &T::_targetLocation)
        .Field("_followOnGrab", &T::_followOnGrab);
}

void FollowOnReset::OnFirstFrame()
{
    if (!_controllable)
        _controllable = GetComponent<DRELK_BaseControllable>();
    if (!_controllable)
        return Log::Error("ArtificialControllerInteraction: {} is missing a DRELK_BaseControllable!", name());

    // A control that reports its limit without having left it before does not trigger the reset.
    // _exited is not cleared afterwards, so after the first exit each arrival counts.
    const bool atMax = _targetLocation == Location::MaxValue;
    (atMax ? _controllable->maxLimitExited : _controllable->minLimitExited).Add(this, [this] { _exited = true; });
    (atMax ? _controllable->maxLimitReached : _controllable->minLimitReached).Add(this, [this] {
        if (_exited && _followOnGrab)
            _followOnGrab->FollowOnReset();
    });
}

}
