#pragma once

#include "toolkit/pointers/DRELK_Pointer.h"

namespace qel {

class BaseHighlighter;
class Vask_InteractObjectHighlighter;

/// The game's pointer. It highlights what it is aimed at, showing or not, and has a second activation button.
class FlexiblePointer final : public DRELK_Pointer {
public:
    static void Describe(TypeBuilder<FlexiblePointer>& type);

    /// It shows from the first press of either button until the last release.
    void DoActivationButtonPressed(const ControllerEvent& event) override;
    void DoActivationButtonReleased(const ControllerEvent& event) override;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    void SetupController() override;
    void PointerEnter(const RayHit& hit) override;
    void PointerExit(const RayHit& hit) override;

    void HighlightAimedObject(Object* aimedAt);
    void Unhighlight();

    bool _delectOnPointerExit = true;  ///< The use ends when the beam leaves the object.
    bool _highlightAimedObjects = true;
    Colour _highlightColour = kWhite;
    ButtonAlias _alternateActivationButton = ButtonAlias::Undefined;

    ButtonBinding<FlexiblePointer> _alternate{this, &FlexiblePointer::DoActivationButtonPressed,
                                              &FlexiblePointer::DoActivationButtonReleased};
    int _activationFlag = 0;  ///< How many activation buttons are down.
    Ref<BaseHighlighter> _currentHighlight;
    Ref<Vask_InteractObjectHighlighter> _currentVaskHighlight;  ///< If there is one, it drives the other.
};

}
