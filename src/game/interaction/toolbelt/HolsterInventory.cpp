/*
 * Moves items between the hands and the two snap zones that serve as belt slots. PerformHolster
 * chooses between putting away and taking out by what the hands hold, and callers can also place
 * an item directly with HolsterObject. In each frame UpdateAcceptance decides anew which slots
 * accept objects, so a value that another method sets lasts only until then. Check demands both
 * zones, and the methods that use the slots count on that.
 */
#include "game/interaction/toolbelt/HolsterInventory.h"

#include "engine/render/Renderer.h"
#include "game/interaction/snap/VaskSnapDropZone.h"
#include "game/interaction/toolbelt/HolsterableObject.h"
#include "toolkit/grab/DRELK_InteractUse.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/highlight/InteractObjectHighlighter.h"

namespace qel {
namespace {

bool HoldsItem(const InteractGrab* hand)
{
    // The tag decides: a hand that holds an object without it counts as holding no item, so
    // PerformHolster goes on to the other hand or to taking one out.
    return hand && hand->grabbedObject() &&
           hand->grabbedObject()->object().tag() == HolsterableObject::HOLSTERABLE_POLICY_NAME;
}

}

void HolsterInventory::Describe(TypeBuilder<HolsterInventory>& type)
{
    using T = HolsterInventory;
    type.Field("_leftRenderer", &T::_leftRenderer)
        .Field("_rightRenderer", &T::_rightRenderer)
        .Field("_leftDropZone", &T::_leftDropZone)
        .Field("_rightDropZone", &T::_rightDropZone);
}

void HolsterInventory::Check() const
{
    if (!_leftDropZone || !_rightDropZone)
        throw ContentError("a toolbelt needs a \"_leftDropZone\" and a \"_rightDropZone\"");
}

void HolsterInventory::PerformHolster()
{
    InteractGrab* left = InteractGrab::Of(Hand::Left);
    InteractGrab* right = InteractGrab::Of(Hand::Right);
    if (HoldsItem(left))
        PutAway(*left, *_leftDropZone, *_rightDropZone);
    else if (HoldsItem(right))
        PutAway(*right, *_rightDropZone, *_leftDropZone);
    else
        TakeOut(right);
}

void HolsterInventory::PutAway(InteractGrab& hand, VaskSnapDropZone& first, VaskSnapDropZone& second)
{
    // A plain release would drop it into whichever slot it hovers over, before one is chosen.
    DRELK_InteractableObject& item = *hand.grabbedObject();
    item.dropOnFullZone = false;
    item.ForceStopInteracting();
    hand.ForgetUndroppable();

    // The first slot is the one on the hand's own side, so an item from the left hand goes to the
    // right slot only when the left one is full.
    VaskSnapDropZone& slot = first.isFree() ? first : second;
    if (!slot.isFree())
        return Log::Error("Couldn't find space to holster item {}", item.name());
    // The slot is opened just for this snap, as UpdateAcceptance may have closed it, and then
    // stays closed until the next update.
    slot.acceptObjects = true;
    slot.ForceSnap(item.object());
    slot.acceptObjects = false;
    ClearHovering();
}

void HolsterInventory::TakeOut(InteractGrab* hand)
{
    DRELK_InteractableObject* left = _leftDropZone->occupant();
    DRELK_InteractableObject* right = _rightDropZone->occupant();
    // The slots take turns only when both are full. With _preferLeft false the right item is taken
    // and the flag becomes true, so the next call takes the left one. With one slot full the
    // exchange is never reached and the turn is kept.
    const bool fromLeft = left && (!right || std::exchange(_preferLeft, !_preferLeft));
    DRELK_InteractableObject* item = fromLeft ? left : right;
    if (!item || !hand)
        return;

    hand->AttemptGrab(*item);
    if (auto* highlighter = hand->attachPoint().object().GetComponentInChildren<InteractObjectHighlighter>())
        highlighter->Unhighlight();
}

void HolsterInventory::HolsterObject(Transform& item, HolsterSide side)
{
    // Any falls back to the left slot when the right one is full. If the left is full too, the
    // test below logs an error and leaves the item where it is. A named side skips that test.
    const bool left = side == HolsterSide::Left || (side == HolsterSide::Any && !_rightDropZone->isFree());
    VaskSnapDropZone& slot = left ? *_leftDropZone : *_rightDropZone;
    if (side == HolsterSide::Any && !slot.isFree())
        return Log::Error("Cannot holster object {} because there are no slots left!", item.DebugName());
    item.setPosition(slot.transform().position());
    slot.ForceSnap(item.object());
}

void HolsterInventory::Reset()
{
    for (const Hand side : {Hand::Left, Hand::Right}) {
        if (InteractGrab* hand = InteractGrab::Of(side); hand && hand->grabbedObject()) {
            hand->grabbedObject()->object().Destroy();
            hand->ForceRelease();
        }
    }
    for (VaskSnapDropZone* slot : slots()) {
        if (slot->occupant())
            slot->occupant()->object().Destroy();
        // Done for an empty slot as well, so both slots end up in the same state.
        slot->enableStay = true;
        slot->ForceUnsnap();
    }

    // The belt may be refilled before the next frame.
    UpdateAcceptance();
}

void HolsterInventory::SetActive(bool enable)
{
    if (!enable) {
        ClearHovering();
        // A hand that still holds something is passed over.
        for (const Hand side : {Hand::Left, Hand::Right})
            if (InteractGrab* hand = InteractGrab::Of(side); hand && !hand->grabbedObject())
                hand->ForgetUndroppable();
    }
    for (VaskSnapDropZone* slot : slots())
        slot->acceptObjects = enable;
}

void HolsterInventory::SetVisible(bool visible)
{
    for (Renderer* renderer : {_leftRenderer.get(), _rightRenderer.get()})
        if (renderer)
            renderer->setEnabled(visible);
}

bool HolsterInventory::IsObjectHolstered(const Object& object) const
{
    // Compares addresses, so only the occupant's own object matches, not a child of it.
    return std::ranges::any_of(slots(), [&](const VaskSnapDropZone* slot) {
        return slot->occupant() && &slot->occupant()->object() == &object;
    });
}

bool HolsterInventory::IsObjectHovering(const Object& object) const
{
    for (const VaskSnapDropZone* slot : slots())
        for (const DRELK_InteractableObject* hovering : slot->GetHoveringObjects())
            if (&hovering->object() == &object)
                return true;
    return false;
}

void HolsterInventory::RestartAction(Transform& hand, RestartValidate validate)
{
    // The routine takes the hand as a Ref, not a plain reference, so that it can test after the
    // wait whether the hand is still there.
    StartRoutine(Restart(hand.object(), std::move(validate)));
}

Routine HolsterInventory::Restart(Ref<Object> hand, RestartValidate validate)
{
    co_await Seconds(0.15);
    // An empty validate sets no condition. Otherwise it is asked only now, so it judges the state
    // after the delay.
    if (!hand || (validate && !validate()))
        co_return;
    if (auto* use = hand->GetComponent<DRELK_InteractUse>())
        use->AttemptUse();
    if (auto* grab = hand->GetComponent<InteractGrab>())
        grab->AttemptGrab();
}

void HolsterInventory::UpdateAcceptance() const
{
    // A valid object over one slot closes the other: an item over the left slot leaves only the
    // left one open. If each slot has one over it, both close.
    _rightDropZone->acceptObjects = !_leftDropZone->ValidSnappableObjectIsHovering();
    _leftDropZone->acceptObjects = !_rightDropZone->ValidSnappableObjectIsHovering();
}

void HolsterInventory::ClearHovering() const
{
    // Clears the item's mark for both slots, whichever of them it was found through, since it may
    // hover over the two at once.
    const auto clear = [&](DRELK_InteractableObject* item) {
        for (VaskSnapDropZone* slot : slots())
            item->SetZoneHover(*slot, false);
    };
    for (const VaskSnapDropZone* slot : slots()) {
        if (slot->occupant())
            clear(slot->occupant());
        std::ranges::for_each(slot->GetHoveringObjects(), clear);
    }
}

}
