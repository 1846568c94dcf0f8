/*
 * Turns the use events of an interactable object into a start, updates and an end for a tool's
 * interaction, and animates the tool meanwhile. Only objects with a matching name count. A use
 * sets `_running`, OnFrame raises updates while it holds, and StopInteracting clears it.
 * Completion is a separate matter: derived classes or outside operations call it, and the end of a
 * use does not undo it here.
 */
#include "game/interaction/multitool/KyrelProbexInteraction.h"

#include "game/interaction/multitool/KyrelProbexAnimation.h"
#include "game/interaction/multitool/KyrelProbexHandler.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

namespace {

// Goes from the pointer through its handler to the tool that spawned it. Null as soon as a link is
// missing, and callers then skip the animation.
KyrelProbexAnimation* AnimationBehind(const Ref<Object>& pointer)
{
    const auto* handler = pointer ? pointer->GetComponent<KyrelProbexHandler>() : nullptr;
    const Object* tool = handler ? handler->kyrelProbexObject() : nullptr;
    return tool ? tool->GetComponent<KyrelProbexAnimation>() : nullptr;
}

}

void KyrelProbexInteraction::Describe(TypeBuilder<KyrelProbexInteraction>& type)
{
    using T = KyrelProbexInteraction;
    type.Field("_kyrelProbexMode", &T::_kyrelProbexMode)
        .Field("_object", &T::_object)
        .Operation("CompleteProbexInteraction", &T::CompleteProbexInteraction)
        .Operation("UncompleteProbexInteraction", &T::UncompleteProbexInteraction)
        .Operation("Reset", &T::Reset);
}

void KyrelProbexInteraction::OnEnable()
{
    // OnDisable leaves this set, so a use cut off by it would otherwise carry on after enabling.
    _running = false;
    // An assigned object takes precedence over the one on this component's own object.
    if (!_object)
        _object = GetComponent<DRELK_InteractableObject>();
    if (_object) {
        _object->began(InteractionType::Use).Add(this, &KyrelProbexInteraction::InteractableObjectUsed);
        _object->ended(InteractionType::Use).Add(this, &KyrelProbexInteraction::InteractableObjectUnused);
    }
}

void KyrelProbexInteraction::OnDisable()
{
    if (_object) {
        _object->began(InteractionType::Use).Remove(this, &KyrelProbexInteraction::InteractableObjectUsed);
        _object->ended(InteractionType::Use).Remove(this, &KyrelProbexInteraction::InteractableObjectUnused);
    }
}

void KyrelProbexInteraction::CompleteProbexInteraction()
{
    // Changed before the event, so that listeners read the new state.
    _complete = true;
    onInteractionComplete.Raise(nullptr, *this);
}

void KyrelProbexInteraction::UncompleteProbexInteraction()
{
    _complete = false;
    onInteractionUncomplete.Raise(nullptr, *this);
}

bool KyrelProbexInteraction::IsByTool(const InteractableEvent& event)
{
    // Part of the name is enough, so a copy with a suffix still matches.
    return event.interactingObject.name().find(_usingObjectName) != std::string::npos;
}

void KyrelProbexInteraction::InteractableObjectUsed(const InteractableEvent& event)
{
    if (!IsByTool(event))
        return;

    _running = true;
    // Kept because the updates in OnFrame need the pointer and the sender after this event has
    // passed.
    _event = event.interactingObject;
    _sender = event.sender;
    if (KyrelProbexAnimation* animation = AnimationBehind(_event))
        animation->PlayAnimation(_kyrelProbexMode);
    probexStart.Raise(&event.sender, &event.interactingObject);
    onInteractionProgressStart.Raise(&event.sender, *this);
    OnProbexStart();
}

void KyrelProbexInteraction::InteractableObjectUnused(const InteractableEvent& event)
{
    // When the whole object is switched off, the interactable may be the first to know. That is no end either.
    if (!IsByTool(event) || !object().isActiveInHierarchy())
        return;

    if (canStopInteractingNow()) {
        StopInteracting(&event.sender, &event.interactingObject);
    } else {
        // The end cannot happen yet, so it is remembered and OnFrame tries again in each running
        // frame.
        _stopSender = event.sender;
        _stopEvent = event.interactingObject;
    }
}

void KyrelProbexInteraction::OnFrame()
{
    if (!_running)
        return;

    probexUpdate.Raise(_sender.get(), _event.get());
    if (_stopSender && canStopInteractingNow()) {
        StopInteracting(_stopSender.get(), _stopEvent.get());
        _stopSender = nullptr;
    }
    OnProbexUpdate();
}

void KyrelProbexInteraction::StopInteracting(Tracked* sender, Object* pointer)
{
    // Lets the end through once per use. A release without a start raises nothing.
    if (!std::exchange(_running, false))
        return;

    probexEnd.Raise(sender, pointer);
    onInteractionProgressStop.Raise(sender, *this);
    OnProbexEnd();
    if (KyrelProbexAnimation* animation = AnimationBehind(pointer))
        animation->StopAnimation();
}

}
