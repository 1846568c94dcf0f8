/*
 * Draws the menu beam by what the interface pointer hovers over instead of casting into the world.
 * Its visuals get their own layer once the base class has built them.
 */
#include "game/player/pointers/PointerRenderers.h"

#include "engine/ui/controls/Selectable.h"
#include "toolkit/pointers/InterfacePointer.h"

namespace qel {

void VaskUIPointerRenderer::CreateVisuals(Object& parent)
{
    StraightPointerRenderer::CreateVisuals(parent);
    for (Object& visual : parent.children())
        visual.setLayer(LayerNamed("PostRenderUI"));
}

std::optional<RayHit> VaskUIPointerRenderer::Cast(const DRELK_Pointer&)
{
    if (!_uiPointer)
        _uiPointer = GetComponent<InterfacePointer>();

    const Selectable* control = _uiPointer ? _uiPointer->hoveredControl() : nullptr;
    ShowBeam(control ? Distance(transform().position(), control->transform().position()) : maximumLength, std::nullopt,
             control != nullptr);
    // The caller gets no world hit, even when the beam ends on a control.
    return std::nullopt;
}

}
