/*
 * Tracks what each hand touches and, on a new press of the grab button, holsters the item if that
 * hand holds it and also touches something else. OnEnable finds the hands and subscribes to their
 * touch events, which fill one list for each hand. OnFrame polls the buttons, and the inventory
 * then does the putting away and repeats the grab for the same hand.
 */
#include "game/interaction/toolbelt/AutoHolster.h"

#include "game/core/menus/PauseMenuManager.h"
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
    // Unsubscribing first keeps a touch component that is found again from getting the same
    // handlers twice.
    OnDisable();
    OnEnable();
}

void AutoHolster::OnEnable()
{
    if (!_holster)
        _holster = HolsterInventory::instance();
    _leftGrab = InteractGrab::Of(Hand::Left);
    _rightGrab = InteractGrab::Of(Hand::Right);
    _leftTouch = Watch(_leftGrab, _leftTouching);
    _rightTouch = Watch(_rightGrab, _rightTouching);
}

DRELK_InteractTouch* AutoHolster::Watch(const Ref<InteractGrab>& grab, Touching& touching)
{
    touching.clear();
    auto* touch = grab ? grab->GetComponent<DRELK_InteractTouch>() : nullptr;
    if (!touch)
        return nullptr;

    // The handlers keep a reference to the list, so it must outlive them. Both callers pass a
    // member.
    const auto add = [&touching](const Component& touched) { touching.emplace_back(touched.object()); };
    // This touch may have begun before the subscription, so it is added by hand.
    if (touch->touchedObject())
        add(*touch->touchedObject());
    touch->touchStarted.Add(this, add);
    touch->untouchStarted.Add(this, [&touching](const Component& touched) { std::erase(touching, &touched.object()); });
    return touch;
}

void AutoHolster::OnDisable()
{
    for (DRELK_InteractTouch* touch : {_leftTouch.get(), _rightTouch.get()}) {
        if (touch) {
            touch->touchStarted.RemoveAll(this);
            touch->untouchStarted.RemoveAll(this);
        }
    }
}

void AutoHolster::OnFrame()
{
    if (PauseMenuManager::isPaused())
        return;
    // Searches again in each unpaused frame until there is a belt and an active left hand.
    if (!_holster || !_leftGrab || !_leftGrab->object().isActiveInHierarchy())
        Reinit();
    // It waits for the left hand, even to act for the right one.
    if (!_holster || !_leftGrab)
        return;
    Poll(_leftGrab, _leftTouching, _prevLeftGrabPressed);
    Poll(_rightGrab, _rightTouching, _prevRightGrabPressed);
}

void AutoHolster::Poll(const Ref<InteractGrab>& grab, Touching& touching, bool& wasPressed)
{
    const bool pressed = IsGrabButtonDown(grab);
    // The stored state is updated even when the method returns here, so a held button acts once:
    // false then true goes on, true then true stops.
    if (std::exchange(wasPressed, pressed) || !pressed)
        return;
    const DRELK_InteractableObject* held = grab->grabbedObject();
    if (!held || !transform().IsChildOf(held->transform()))
        return;

    // Removes empty references, objects that this component is part of, and whatever belongs to
    // the belt. Only what is left is a reason to free the hand.
    std::erase_if(touching, [&](const Ref<Object>& touched) {
        return !touched || transform().IsChildOf(touched->transform()) ||
               touched->transform().IsChildOf(_holster->transform());
    });
    if (touching.empty() || _holster->IsObjectHovering(held->object()) || _holster->IsObjectHolstered(held->object()))
        return;

    _holster->PerformHolster();
    // The button is asked again after the delay, so letting go early cancels the repeated grab.
    _holster->RestartAction(grab->transform(), [grab] { return IsGrabButtonDown(grab); });
}

}
