/*
 * Turns the grab and release events of the interactable object beside the component into
 * completion: a grab completes it through the base class, and a release can undo that.
 */
#include "game/interaction/sources/PickUpInteraction.h"

#include "game/core/components/Beside.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

void PickUpInteraction::Describe(TypeBuilder<PickUpInteraction>& type)
{
    type.Field("_uncompleteOnDrop", &PickUpInteraction::_uncompleteOnDrop);
}

void PickUpInteraction::OnCreate()
{
    _object = Beside<DRELK_InteractableObject>(*this);
    if (!_object)
        return;
    _object->grabbed().Add(this, [this](const InteractableEvent& event) { Complete(event.sender); });
    _object->ungrabbed().Add(this, &PickUpInteraction::Ungrabbed);
}

void PickUpInteraction::Ungrabbed(const InteractableEvent& event)
{
    if (!_uncompleteOnDrop || !_complete)
        return;
    // The event goes out before the flag is cleared, the reverse of the order in Uncomplete.
    onInteractionUncomplete.Raise(&event.sender, *this);
    _complete = false;
}

}
