#include "toolkit/grab/attach/ChildOfHandGrabAttach.h"

#include "engine/physics/RigidBody.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {

void ChildOfHandGrabAttach::StartGrab()
{
    // Without a body of its own, its colliders would become part of the player's.
    object().GetOrAddComponent<RigidBody>().setKinematic(true);
    transform().setPose(hand()->attachPoint().pose() * PoseInHand());
    transform().SetParent(&hand()->attachPoint());
}

void ChildOfHandGrabAttach::StopGrab(bool thrown)
{
    const PreviousState& previous = GetComponent<DRELK_InteractableObject>()->previousState;
    previous.RestoreParent(object());
    previous.RestoreBody(object());
    Launch(thrown);
}

}
