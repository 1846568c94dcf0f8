#pragma once

#include "engine/system/Roster.h"
#include "engine/ui/Canvas.h"

namespace qel {

class Selectable;

/// All canvases, and the one control that is selected. Either stick moves the selection and the lower face button
/// clicks it. Both run on unscaled time, for the pause menu's sake.
class Interface : public Service<Interface> {
public:
    Selectable* selection() const { return _selection.get(); }
    void setSelection(Selectable* control);

    /// On the canvas with the highest sorting order, and of those the nearest.
    std::optional<CanvasHit> Raycast(const Ray& ray, float reach);

    void ReadControllers();
    void LayOut();

    Roster<Canvas> canvases;

private:
    Ref<Selectable> _selection;
    glm::ivec2 _heldDirection{0};
    double _repeatAt = 0;
};

}
