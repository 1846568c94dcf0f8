/*
 * Spawns a template under the grabbing hand while the object is held, and removes it on release or
 * when the component is disabled. OnEnable subscribes to the interactable's events, which then
 * drive Grabbed, StopFunction and Ungrabbed. They share the link to the copy: while it is null,
 * StopFunction and DestroySpawn do nothing.
 */
#include "game/interaction/grab/InteractableObjectFunction.h"

#include "engine/physics/Collider.h"
#include "game/player/pointers/FlexiblePointer.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

void InteractableObjectFunction::Describe(TypeBuilder<InteractableObjectFunction>& type)
{
    using T = InteractableObjectFunction;
    type.Field("_functionalityControllerPrefab", &T::_functionalityControllerPrefab)
        .Field("_disableCollidersOnGrab", &T::_disableCollidersOnGrab);
}

void InteractableObjectFunction::StopFunction()
{
    if (auto* pointer = _functionalitySpawn ? _functionalitySpawn->object().GetComponent<FlexiblePointer>() : nullptr)
        pointer->DoActivationButtonReleased({});
}

void InteractableObjectFunction::OnEnable()
{
    _interactable = GetComponent<DRELK_InteractableObject>();
    if (!_interactable)
        return;
    _interactable->grabbed().Add(this, &InteractableObjectFunction::Grabbed);
    _interactable->ungrabbed().Add(this, &InteractableObjectFunction::Ungrabbed);
    _interactable->ended(InteractionType::Use).Add(this, &InteractableObjectFunction::StopFunction);
}

void InteractableObjectFunction::OnDisable()
{
    if (_interactable) {
        _interactable->grabbed().RemoveAll(this);
        _interactable->ungrabbed().RemoveAll(this);
        _interactable->ended(InteractionType::Use).RemoveAll(this);
    }
    // Once unsubscribed, the component no longer hears the release, so the copy has to go now.
    DestroySpawn();
}

void InteractableObjectFunction::Grabbed(const InteractableEvent& event)
{
    if (_functionalityControllerPrefab) {
        Object& spawn = Instantiate(_functionalityControllerPrefab, {.parent = &event.interactingObject.transform()});
        _functionalitySpawn = spawn.transform();
        if (auto* listener = spawn.GetComponent<IFunctionalitySpawned>())
            listener->OnSpawned(*this);
    }
    // This runs even without a template. Triggers stay enabled, and Ungrabbed does not turn the
    // solid colliders back on.
    if (_disableCollidersOnGrab)
        object().ForEachInChildren<Collider>([](Collider& collider) {
            if (!collider.isTrigger())
                collider.setEnabled(false);
        });
}

void InteractableObjectFunction::Ungrabbed()
{
    // The pointer must get its button release first: DestroySpawn clears the link through which it
    // is reached.
    StopFunction();
    DestroySpawn();
}

void InteractableObjectFunction::DestroySpawn()
{
    // The link is cleared before the destruction, so a second call, as when OnDisable follows a
    // release, finds nothing to do.
    if (const Ref<Transform> spawn = std::exchange(_functionalitySpawn, nullptr))
        spawn->object().Destroy();
}

}
