/*
 * Listens to one snap drop zone, set in data or found beside the component, and turns its snap and
 * unsnap events into completion. A snap has to get through several filters before it counts, while
 * an unsnap needs only permission and an earlier completion. With no zone at all, no handler is
 * attached.
 */
#include "game/interaction/sources/SnapDropInteraction.h"

#include "game/core/components/Beside.h"
#include "toolkit/grab/DRELK_PolicyList.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {

void SnapDropInteraction::Describe(TypeBuilder<SnapDropInteraction>& type)
{
    using T = SnapDropInteraction;
    type.Field("_snapDropZone", &T::_snapDropZone)
        .Field("_correctObject", &T::_correctObject)
        .Field("_correctPolicyList", &T::_correctPolicyList)
        .Field("_allowComplete", &T::_allowComplete)
        .Field("_allowUncomplete", &T::_allowUncomplete);
}

void SnapDropInteraction::OnCreate()
{
    if (!_snapDropZone)
        _snapDropZone = Beside<DRELK_SnapDropZone>(*this);
    if (!_snapDropZone)
        return;
    _snapDropZone->ObjectSnappedToDropZone.Add(this, &SnapDropInteraction::Snapped);
    _snapDropZone->ObjectUnsnappedFromDropZone.Add(this, &SnapDropInteraction::Unsnapped);
}

void SnapDropInteraction::Snapped(const SnapDropEvent& event)
{
    const Object& snapped = event.snappedObject.object();
    // A true result from Check turns the object away, so it means refused here, not passed.
    if (!_allowComplete || !onInteractionComplete.hasHandlers() ||
        (_correctObject && _correctObject != &snapped.transform()) ||
        DRELK_PolicyList::Check(snapped, _correctPolicyList.get()))
        return;
    onInteractionComplete.Raise(&event.sender, *this);
    Log::Info("Snapped {}", name());
    _complete = true;
}

void SnapDropInteraction::Unsnapped(const SnapDropEvent& event)
{
    // Since _allowUncomplete starts false, an unsnap changes nothing by default.
    if (!_allowUncomplete || !_complete)
        return;
    onInteractionUncomplete.Raise(&event.sender, *this);
    Log::Info("Unsnapped {}", name());
    _complete = false;
}

}
