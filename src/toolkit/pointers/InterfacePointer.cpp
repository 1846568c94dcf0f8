/*
 * Feeds the hand's ray and the state of the selection button to a canvas pointer in each frame,
 * and keeps the graphic it hits for the straight beam to stop at.
 */
#include "toolkit/pointers/InterfacePointer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Selectable.h"
#include "toolkit/pointers/DRELK_Pointer.h"

namespace qel {

void InterfacePointer::Describe(TypeBuilder<InterfacePointer>& type)
{
    type.Field("selectionButton", &InterfacePointer::selectionButton).Field("reach", &InterfacePointer::_reach);
}

Selectable* InterfacePointer::hoveredControl() const
{
    return _hovered ? _hovered->GetComponentInParent<Selectable>() : nullptr;
}

void InterfacePointer::OnFrame()
{
    const auto* events = GetComponentInParent<ControllerEvents>();
    const auto* beam = GetComponent<DRELK_Pointer>();
    // Shares the clean-up of OnDisable, so a hidden beam leaves no graphic hovered and no press
    // pending.
    if (!events || (beam && !beam->isPointerActive()))
        return OnDisable();

    const auto hit =
        _pointer.Update({transform().position(), transform().forward()}, _reach, events->IsPressed(selectionButton));
    _hovered = hit ? hit->graphic : nullptr;
    _distance = hit ? hit->distance : 0;
}

void InterfacePointer::OnDisable()
{
    _pointer.Cancel();
    // The distance keeps its old value, so it means something only while a graphic is hovered.
    _hovered = nullptr;
}

}
