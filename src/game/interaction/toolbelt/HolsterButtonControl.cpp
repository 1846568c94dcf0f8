/*
 * Calls PerformHolster on the toolbelt when the chosen button of the controller events beside it
 * is pressed, and listens only while it is enabled.
 */
#include "game/interaction/toolbelt/HolsterButtonControl.h"

#include "game/core/components/Beside.h"
#include "game/interaction/toolbelt/HolsterInventory.h"

namespace qel {

void HolsterButtonControl::Describe(TypeBuilder<HolsterButtonControl>& type)
{
    type.Field("_holsterButton", &HolsterButtonControl::_holsterButton);
}

void HolsterButtonControl::OnEnable()
{
    _controllerEvents = Beside<ControllerEvents>(*this);
    if (_controllerEvents)
        _controllerEvents->pressed(_holsterButton).Add(this, &HolsterButtonControl::Pressed);
}

void HolsterButtonControl::OnDisable()
{
    if (_controllerEvents)
        _controllerEvents->RemoveHandlersOf(this);
}

void HolsterButtonControl::Pressed()
{
    // Looked up on a press and then kept, so the belt may be created after this component is
    // enabled.
    if (!_holster)
        _holster = HolsterInventory::instance();
    if (_holster)
        _holster->PerformHolster();
}

}
