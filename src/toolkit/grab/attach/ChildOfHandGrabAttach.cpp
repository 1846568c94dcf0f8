#include "toolkit/grab/attach/ChildOfHandGrabAttach.h"

#include "engine/physics/RigidBody.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {

void ChildOfHandGrabAttach::StartGrab()
{
    if (auto* body = GetComponent<RigidBody>())
        body->setKinematic(true);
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
