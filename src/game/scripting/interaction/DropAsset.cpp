/*
 * Goes through both hands on enter and forces each grab to release its object, unless that object
 * carries the holsterable tag.
 */
#include "game/scripting/interaction/DropAsset.h"

#include "game/interaction/grab/VaskInteractGrab.h"
#include "game/interaction/toolbelt/HolsterableObject.h"

namespace qel {

void DropBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    for (const Hand hand : {Hand::Left, Hand::Right}) {
        const Transform* controller = PlayerRig::controller(hand);
        auto* grab = controller ? controller->object().GetComponentInChildren<VaskInteractGrab>() : nullptr;
        const DRELK_InteractableObject* held = grab ? grab->grabbedObject() : nullptr;
        // A missing controller, grab or held object ends up as null here, which skips only that
        // hand.
        if (held && held->object().tag() != HolsterableObject::HOLSTERABLE_POLICY_NAME)
            grab->ForceRelease();
    }
}

}
