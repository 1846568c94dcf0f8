/*
 * Asks the toolbelt, a few frames after its item is grabbed or released, whether the item is
 * holstered, and completes or uncompletes when that has changed.
 */
#include "game/interaction/toolbelt/HolsterInteraction.h"

#include "game/core/components/Beside.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

void HolsterInteraction::Describe(TypeBuilder<HolsterInteraction>& type)
{
    type.Field("_completeOn", &HolsterInteraction::_completeOn).Field("_object", &HolsterInteraction::_object);
}

void HolsterInteraction::OnFirstFrame()
{
    if (!_object)
        _object = Beside<DRELK_InteractableObject>(*this);
    if (!_object)
        return;
    _object->grabbed().Add(this, [this] { StartRoutine(Confirm(false)); });
    _object->ungrabbed().Add(this, [this] { StartRoutine(Confirm(true)); });
}

Routine HolsterInteraction::Confirm(bool holstered)
{
    co_await EndOfFrame(4);
    const HolsterInventory* belt = HolsterInventory::instance();
    // The belt is asked before the exchange, so a state that it denies leaves _holstered
    // untouched. As _holstered starts false, a grab before the first holstering changes nothing.
    if (!belt || !_object || belt->IsObjectHolstered(_object->object()) != holstered ||
        std::exchange(_holstered, holstered) == holstered)
        co_return;

    // With _completeOn at Unholster, false equals false and completes, while true uncompletes.
    if (holstered == (_completeOn == Mode::Holster))
        Complete(*this);
    else
        Uncomplete(*this);
}

}
