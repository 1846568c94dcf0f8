/*
 * Extends the toolkit pointer with a second activation button and with highlighting of the aimed
 * object. Presses of both buttons are counted, so the base class sees one press and one release
 * however they overlap. Separately, each late frame casts the beam and moves the highlight when
 * the target changes. Disabling resets both the count and the highlight.
 */
#include "game/player/pointers/FlexiblePointer.h"

#include "game/interaction/highlight/Vask_InteractObjectHighlighter.h"
#include "game/player/pointers/PointerAimHighlight.h"
#include "game/player/pointers/PointerRenderers.h"
#include "toolkit/highlight/BaseHighlighter.h"

namespace qel {

void FlexiblePointer::Describe(TypeBuilder<FlexiblePointer>& type)
{
    using T = FlexiblePointer;
    type.Base<DRELK_Pointer>()
        .Field("_delectOnPointerExit", &T::_delectOnPointerExit)
        .Field("_highlightAimedObjects", &T::_highlightAimedObjects)
        .Field("_highlightColour", &T::_highlightColour)
        .Field("_alternateActivationButton", &T::_alternateActivationButton);
}

void FlexiblePointer::SetupController()
{
    DRELK_Pointer::SetupController();
    _alternate.Set(controllerEvents(), _alternateActivationButton);
}

void FlexiblePointer::OnDisable()
{
    DRELK_Pointer::OnDisable();
    _alternate.Clear();
    _activationFlag = 0;
    Unhighlight();
}

void FlexiblePointer::DoActivationButtonPressed(const ControllerEvent& event)
{
    if (_activationFlag == 0)
        DRELK_Pointer::DoActivationButtonPressed(event);
    ++_activationFlag;
}

void FlexiblePointer::DoActivationButtonReleased(const ControllerEvent& event)
{
    // With both buttons down, the first release takes the count from 2 to 1 and stops here; the
    // second reaches the base class.
    if (_activationFlag-- >= 2)
        return;
    DRELK_Pointer::DoActivationButtonReleased(event);
    // A release without a counted press would leave -1, and the next press would then not show the
    // pointer.
    _activationFlag = 0;
}

void FlexiblePointer::PointerEnter(const RayHit& hit)
{
    // Objects without the marker are never entered, nor is a new one while another is in use.
    if (!isUsingObject() && hit.collider->GetComponent<PointerAimHighlight>())
        DRELK_Pointer::PointerEnter(hit);
}

void FlexiblePointer::PointerExit(const RayHit& hit)
{
    ResetHoverTimer();
    RaiseExit(hit);
    if (_delectOnPointerExit)
        StopUseAction();
}

void FlexiblePointer::OnLateFrame()
{
    DRELK_Pointer::OnLateFrame();

    auto* beam = dynamic_cast<VaskStraightPointerRenderer*>(pointerRenderer());
    // During use the highlight stays as it was, wherever the beam goes.
    if (_highlightAimedObjects && !isUsingObject() && beam) {
        const std::optional<RayHit> hit = beam->PerformRaycast();
        HighlightAimedObject(hit ? &hit->collider->object() : nullptr);
    }
}

void FlexiblePointer::HighlightAimedObject(Object* aimedAt)
{
    auto* highlighter = aimedAt ? aimedAt->GetComponent<BaseHighlighter>() : nullptr;
    // Staying on the same highlighter must not restart it. This also ends the common case of
    // aiming at nothing with nothing lit.
    if (_currentHighlight == highlighter)
        return;

    Unhighlight();
    if (!highlighter || !aimedAt->GetComponent<PointerAimHighlight>() || PlayerRig::HandOf(aimedAt->transform()))
        return;

    _currentHighlight = highlighter;
    _currentVaskHighlight = aimedAt->GetComponent<Vask_InteractObjectHighlighter>();
    // When the object has this component, it alone is told to highlight, and Unhighlight makes the
    // same choice.
    if (_currentVaskHighlight) {
        _currentVaskHighlight->SetPointerHighlight(*aimedAt);
        _currentVaskHighlight->Highlight(_highlightColour);
    } else {
        highlighter->Initialise();
        highlighter->Highlight(_highlightColour);
    }
}

void FlexiblePointer::Unhighlight()
{
    const Ref<BaseHighlighter> shown = std::exchange(_currentHighlight, nullptr);
    if (const Ref<Vask_InteractObjectHighlighter> pulsing = std::exchange(_currentVaskHighlight, nullptr))
        pulsing->Unhighlight();
    else if (shown)
        shown->Unhighlight();
}

}
