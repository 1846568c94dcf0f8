/*
 * Hangs objects that enter the trigger under the container and gives them their old parent back
 * when they leave. _savedRoot is the list of contents: enabling adds the children already there,
 * entering adds to it and leaving removes from it. The linked control's limit events drive
 * SetClosed, which hides or shows what is on the list. The parent of a held object is not changed
 * directly but stored for the moment of release.
 */
#include "game/interaction/props/ContainerReparent.h"

#include "engine/physics/Collider.h"
#include "game/interaction/props/InteractableObjectReset.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

namespace {

/// Something that finds its own way home has to stay awake for it.
bool MayHide(const DRELK_InteractableObject& content)
{
    return !content.GetComponent<InteractableObjectReset>();
}

/// Of a held object, the parent that it gets when it is let go.
Ref<Transform> ParentOf(const DRELK_InteractableObject& content)
{
    return content.isGrabbed() ? content.previousState.parent : Ref(content.transform().parent());
}

void SetParentOf(DRELK_InteractableObject& content, Transform* parent)
{
    if (content.isGrabbed())
        content.previousState.parent = parent;
    else
        content.transform().SetParent(parent);
}

}

void ContainerReparent::Describe(TypeBuilder<ContainerReparent>& type)
{
    type.Field("_control", &ContainerReparent::_control)
        .Field("_closedControlPosition", &ContainerReparent::_closedControlPosition);
}

void ContainerReparent::OnEnable()
{
    if (_control) {
        // For Min, reaching the lower limit closes and leaving it opens; for Max the upper limit
        // does so. The other limit gets no handler.
        const bool closesAtMin = _closedControlPosition == Position::Min;
        (closesAtMin ? _control->minLimitReached : _control->maxLimitReached).Add(this, [this] { SetClosed(true); });
        (closesAtMin ? _control->minLimitExited : _control->maxLimitExited).Add(this, [this] { SetClosed(false); });
    }
    // A child found here already has the container as its parent, so the container's root is
    // recorded instead. try_emplace leaves an existing record alone, so what entered before a
    // disable keeps the parent saved then.
    for (Object& child : object().children())
        if (auto* content = child.GetComponent<DRELK_InteractableObject>())
            _savedRoot.try_emplace(content, transform().root());
}

void ContainerReparent::OnDisable()
{
    if (_control)
        for (auto* signal : {&_control->minLimitReached, &_control->minLimitExited, &_control->maxLimitReached,
                             &_control->maxLimitExited})
            signal->RemoveAll(this);
}

void ContainerReparent::SetClosed(bool closed)
{
    for (const auto& [content, parent] : _savedRoot)
        if (content && MayHide(*content))
            content->object().SetActive(!closed);
    _closed = closed;
}

DRELK_InteractableObject* ContainerReparent::ContentOf(const Collider& collider) const
{
    auto* content = collider.GetComponentInParent<DRELK_InteractableObject>();
    // The container may itself be part of something that can be grabbed. Taking that in would hang
    // a transform under its own descendant.
    if (!content || transform().IsChildOf(content->transform()))
        return nullptr;
    // What a hand holds may hang under the rig too, but is no part of the player.
    if (content->isGrabbed())
        return content;
    const HolsterInventory* belt = HolsterInventory::instance();
    const bool isOnBelt = belt && collider.transform().IsChildOf(belt->transform());
    return isOnBelt || PlayerRig::Carries(collider.transform()) ? nullptr : content;
}

void ContainerReparent::OnTriggerEnter(Collider& collider)
{
    DRELK_InteractableObject* content = ContentOf(collider);
    if (!content)
        return;

    // An object with several colliders can enter more than once. Only the first entry finds no
    // record; a later one would otherwise save the container itself as the parent to go back to.
    if (_savedRoot.try_emplace(content, ParentOf(*content)).second)
        SetParentOf(*content, &transform());
    if (_closed && MayHide(*content))
        content->object().SetActive(false);
}

void ContainerReparent::OnTriggerExit(Collider& collider)
{
    if (DRELK_InteractableObject* content = ContentOf(collider)) {
        const auto record = _savedRoot.extract(content);
        SetParentOf(*content, record ? record.mapped().get() : &transform().root());
    }
}

}
