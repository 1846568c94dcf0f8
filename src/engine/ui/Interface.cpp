/*
 * Keeps the selected control, moves and clicks it from the controllers, and picks the topmost
 * canvas hit for pointers. ReadControllers turns the stick into one of four directions, and the
 * held direction and the repeat time decide when that counts as a move. Selecting a control can
 * set these two as well.
 */
#include "engine/ui/Interface.h"

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/xr/Rig.h"

namespace qel {
namespace {

constexpr float kPushed = 0.6f;
constexpr float kCentred = 0.1f;
constexpr float kFirstRepeatSeconds = 0.5f;
constexpr float kRepeatSeconds = 0.15f;

glm::ivec2 DirectionOf(Vec2 stick)
{
    if (Length(stick) < kPushed)
        return {0, 0};
    // The longer axis wins and a tie goes to the vertical one, so (0.7, 0.7) gives (0, 1).
    return std::abs(stick.x) > std::abs(stick.y) ? glm::ivec2(Sign(stick.x), 0) : glm::ivec2(0, Sign(stick.y));
}

}

void Interface::setSelection(Selectable* control)
{
    if (std::exchange(_selection, control) == control || !control)
        return;

    // The push that made a menu pick its first control must not also move on from it.
    if (const Vec2 stick = Rig::Get().navigationAxes(); _heldDirection == glm::ivec2(0) && Length(stick) >= kCentred) {
        // Normalised so that a stick only part of the way out, say at 0.3, already gets its
        // direction.
        _heldDirection = DirectionOf(glm::normalize(stick));
        _repeatAt = Time::unscaledNow() + kFirstRepeatSeconds;
    }
    control->selected.Raise();
}

std::optional<CanvasHit> Interface::Raycast(const Ray& ray, float reach)
{
    std::optional<CanvasHit> best;
    int bestOrder = 0;
    canvases.ForEach([&](const Canvas& canvas) {
        const std::optional<CanvasHit> hit = canvas.Raycast(ray, reach);
        // Distances are negated so that nearer compares as greater: order 1 at 5 beats order 0 at
        // 2, and on a full tie the earlier hit stays.
        if (hit &&
            (!best || std::pair(canvas.sortingOrder(), -hit->distance) > std::pair(bestOrder, -best->distance))) {
            best = hit;
            bestOrder = canvas.sortingOrder();
        }
    });
    return best;
}

void Interface::ReadControllers()
{
    const Rig& rig = Rig::Get();
    const glm::ivec2 direction = DirectionOf(rig.navigationAxes());
    const bool isNewPush = direction != glm::ivec2(0) && direction != _heldDirection;
    const bool repeats = direction != glm::ivec2(0) && Time::unscaledNow() >= _repeatAt;

    // A push lasts until the stick is back at its centre, or is pushed another way.
    if (isNewPush || Length(rig.navigationAxes()) < kCentred)
        _heldDirection = direction;
    // A stick held over moves at once, again after 0.5 seconds, and then every 0.15.
    if (isNewPush || repeats)
        _repeatAt = Time::unscaledNow() + (isNewPush ? kFirstRepeatSeconds : kRepeatSeconds);

    if (_selection && (isNewPush || repeats)) {
        _selection->OnMove(direction);
        // OnMove may have changed or cleared the selection, so it is read again.
        if (auto* view = _selection ? _selection->GetComponentInParent<ScrollView>() : nullptr)
            view->Reveal(_selection->rectangle());
    }
    // The selection is tested for each hand, since the first hand's click may change it.
    for (const Hand hand : kHands)
        if (rig.WentDown(hand, ControllerButton::One) && _selection && _selection->isInteractable())
            _selection->OnClick();
}

void Interface::LayOut()
{
    canvases.ForEach([](const Canvas& canvas) { canvas.LayOut(); });
}

}
