/*
 * Turns a ray and a button state into hovering, presses, drags and clicks, once a frame. Update
 * settles the hovered control first, because a press takes that control as the held one. While the
 * button is down, the held control is offered the drag before the scroll view is. Letting go
 * clicks only if the ray rests on the held control.
 */
#include "engine/ui/CanvasPointer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"

namespace qel {
namespace {

/// In a canvas's units. No hand holds quite still while it clicks.
constexpr float kDragThreshold = 10;

}

std::optional<CanvasHit> CanvasPointer::Update(const Ray& ray, float reach, bool pressed)
{
    std::optional<CanvasHit> hit = Interface::Get().Raycast(ray, reach);
    Selectable* control = hit ? hit->graphic->GetComponentInParent<Selectable>() : nullptr;
    Hover(control && control->isInteractable() ? control : nullptr);

    if (!std::exchange(_wasPressed, pressed) && pressed && hit)
        Press(*hit);
    if (pressed) {
        Drag(ray);
    } else {
        // The click comes before the end of the drag, so that its handler can tell that there was one.
        if (_held && _held == _hovered)
            _held->OnClick();
        LetGo();
    }
    return hit;
}

void CanvasPointer::Cancel()
{
    Hover(nullptr);
    LetGo();
    // Makes a button that is still down count as an old press, so nothing begins until it has been
    // released.
    _wasPressed = true;
}

void CanvasPointer::Hover(Selectable* control)
{
    // Leaving a control clears the selection only if it is still that control, so one that the
    // stick has moved on survives.
    const Ref<Selectable> previous = std::exchange(_hovered, control);
    if (previous != control && (control || previous == Interface::Get().selection()))
        Interface::Get().setSelection(control);
}

void CanvasPointer::Press(const CanvasHit& hit)
{
    _held = _hovered;
    if (_held)
        _held->setPressed(true);
    _view = hit.graphic->GetComponentInParent<ScrollView>();
    if (_view)
        _lastPoint = Vec2(_view->transform().InverseTransformPoint(hit.point));
}

void CanvasPointer::Drag(const Ray& ray)
{
    if (_held && _held->isInteractable())
        if (const auto crossing = CrossingOf(ray, _held->transform()); crossing && _held->OnDrag(crossing->point))
            return;

    const auto crossing = _view && _view->isActiveAndEnabled() ? CrossingOf(ray, _view->transform()) : std::nullopt;
    // Until the threshold is reached the last point stays where the press began, so the first
    // scroll covers the whole way: 4 units do nothing, 12 scroll by 12.
    if (!crossing || (!_scrolling && Length(crossing->point - _lastPoint) < kDragThreshold))
        return;
    if (!std::exchange(_scrolling, true))
        _view->dragBegan.Raise();
    _view->ScrollBy(crossing->point - std::exchange(_lastPoint, crossing->point));
}

void CanvasPointer::LetGo()
{
    if (const Ref<Selectable> held = std::exchange(_held, nullptr))
        held->setPressed(false);
    if (const Ref<ScrollView> view = std::exchange(_view, nullptr); std::exchange(_scrolling, false) && view)
        view->dragEnded.Raise();
}

}
