#include "game/interaction/toolbelt/HolsterableObject.h"

#include "engine/system/Time.h"
#include "game/core/components/Beside.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/PolicyName.h"

namespace qel {

void HolsterableObject::OnCreate()
{
    // Not in its first frame: a checkpoint holsters an item as soon as it has made it, and the slot asks for the name.
    PolicyName::CreatePolicyComponent(object(), {HOLSTERABLE_POLICY_NAME});
    _interactable = Beside<DRELK_InteractableObject>(*this);
    if (_interactable)
        _interactable->validDrop = DRELK_InteractableObject::DropType::OnlyInZone;
}

void HolsterableObject::OnFrame()
{
    constexpr float kReturnSeconds = 0.5f;
    if (!_interactable)
        return;

    _hasBeenSnapped |= _interactable->isInZone();
    if (_hasBeenSnapped && !_interactable->isInZone() && !_interactable->isGrabbed()) {
        _timer += Time::delta();
        if (_timer <= kReturnSeconds)
            return;
        if (HolsterInventory* belt = HolsterInventory::instance())
            belt->HolsterObject(transform(), HolsterInventory::HolsterSide::Any);
    }
    _timer = 0;
}

}
