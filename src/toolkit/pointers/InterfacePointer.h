#pragma once

#include "engine/ui/CanvasPointer.h"
#include "toolkit/rig/ControllerEvents.h"

namespace qel {

/// Works the canvases with a hand, along its object's z, while the pointer beside it, if any, is showing.
class InterfacePointer final : public Component {
public:
    static void Describe(TypeBuilder<InterfacePointer>& type);

    ButtonAlias selectionButton = ButtonAlias::Trigger;

    Graphic* hoveredGraphic() const { return _hovered.get(); }
    float hoverDistance() const { return _distance; }

    /// The control that the hovered graphic is part of.
    Selectable* hoveredControl() const;

    void OnFrame() override;
    void OnDisable() override;

private:
    float _reach = 20;

    CanvasPointer _pointer;
    Ref<Graphic> _hovered;
    float _distance = 0;
};

}
