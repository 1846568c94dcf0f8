/*
 * Ties setup and removal of handlers to being enabled, looking for the interactable on or above
 * its own object if none is given.
 */
#include "toolkit/grab/InteractableListener.h"

#include "toolkit/rig/PlayerObject.h"

namespace qel {

bool InteractableListener::TrySetup()
{
    if (!objectToAffect)
        objectToAffect = GetComponentInParent<DRELK_InteractableObject>();
    return SetupListeners();
}

Routine InteractableListener::Retry()
{
    co_await EndOfFrame();
    // It may have been disabled while waiting, and handlers added now would outlive OnDisable. A
    // second failure is logged and not retried.
    if (isActiveAndEnabled() && !TrySetup())
        LogMissingComponent(*this, type().name, "DRELK_InteractableObject", "the same or parent");
}

void InteractableListener::OnEnable()
{
    if (!TrySetup())
        StartRoutine(Retry());
}

void InteractableListener::OnDisable()
{
    TearDownListeners();
}

void InteractableListener::TearDownListeners()
{
    for (const InteractionType interaction : kInteractionTypes) {
        if (objectToAffect) {
            objectToAffect->began(interaction).RemoveAll(this);
            objectToAffect->ended(interaction).RemoveAll(this);
        }
    }
}

}
