#include "game/interaction/toolbelt/AutoHolster.h"

#include "game/interaction/toolbelt/HolsterInventory.h"
#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

bool IsGrabButtonDown(const Ref<InteractGrab>& grab)
{
    return grab && grab->controllerEvents() && grab->controllerEvents()->IsPressed(grab->grabButton());
}

}

void AutoHolster::Reinit()
{
    OnDisable();
    OnEnable();
}

void AutoHolster::OnEnable()
{
    if (!_holster)
        _holster = HolsterInventory::instance();
    Watch(_left, Hand::Left);
    Watch(_right, Hand::Right);
}

void AutoHolster::Watch(WatchedHand& hand, Hand side)
{
    hand.grab = InteractGrab::Of(side);
    hand.touch = hand.grab ? hand.grab->GetComponent<DRELK_InteractTouch>() : nullptr;
    hand.touching.clear();
    if (!hand.touch)
        return;

    const auto add = [&hand](const Component& touched) { hand.touching.emplace_back(touched.object()); };
    if (hand.touch->touchedObject())
        add(*hand.touch->touchedObject());
    hand.touch->touchStarted.Add(this, add);
    hand.touch->untouchStarted.Add(this,
                                   [&hand](const Component& touched) { std::erase(hand.touching, &touched.object()); });
}

void AutoHolster::OnDisable()
{
    for (DRELK_InteractTouch* touch : {_left.touch.get(), _right.touch.get()}) {
        if (touch) {
            touch->touchStarted.RemoveAll(this);
            touch->untouchStarted.RemoveAll(this);
        }
    }
}

void AutoHolster::OnFrame()
{
    if (!_holster || !_left.grab || !_left.grab->object().isActiveInHierarchy())
        Reinit();
    if (!_holster)
        return;

    for (WatchedHand* hand : {&_left, &_right}) {
        const bool pressed = IsGrabButtonDown(hand->grab);
        if (!std::exchange(hand->wasGrabPressed, pressed) && pressed)
            GrabPressed(*hand);
    }
}

void AutoHolster::GrabPressed(WatchedHand& hand)
{
    const DRELK_InteractableObject* held = hand.grab->grabbedObject();
    if (!held || !transform().IsChildOf(held->transform()))
        return;

    std::erase_if(hand.touching, [&](const Ref<Object>& touched) {
        return !touched || transform().IsChildOf(touched->transform()) ||
               touched->transform().IsChildOf(_holster->transform());
    });
    if (hand.touching.empty() || _holster->IsObjectHovering(held->object()) ||
        _holster->IsObjectHolstered(held->object()))
        return;

    _holster->PerformHolster();
    _holster->RestartAction(hand.touch->transform(), [grab = hand.grab] { return IsGrabButtonDown(grab); });
}

}
