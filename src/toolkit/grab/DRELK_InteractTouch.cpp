/*
 * Chooses what a hand touches from the objects within its reach, frame by frame. The current touch
 * is dropped once its object is out of reach, unless the hand holds it; then an untouched hand
 * takes the first object in reach, and a touching one may move on to a newcomer. Colliders of the
 * held object and of snap zones are ignored, and the answers about zones are kept in a list shared
 * by all hands.
 */
#include "toolkit/grab/DRELK_InteractTouch.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "toolkit/controllables/PhysicsControllable.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {

bool DRELK_InteractTouch::IsSnapDropZone_slow(const Collider& collider)
{
    return collider.object().tag() == _SDZ || collider.GetComponent<DRELK_SnapDropZone>();
}

bool DRELK_InteractTouch::IsSnapDropZone(Collider& collider)
{
    if (!*enable_sdz_optimisation)
        return IsSnapDropZone_slow(collider);

    for (int index = 0; index < std::ssize(*_sdzPairs); ++index) {
        colliderSdzPair& pair = (*_sdzPairs)[index];
        if (pair.collider == &collider)
            return pair.isZone;
        if (pair.collider)
            continue;
        // The list is filled from the front, so an empty entry before the last used one is a
        // collider that has gone. With 5 entries used, a gap at index 2 flushes the list, while
        // index 4 or 5 is simply filled.
        if (index < *_sdzCount - 1) {
            Log::Info("Collider destroyed, flushing");
            break;
        }
        pair = {collider, IsSnapDropZone_slow(collider)};
        *_sdzCount = index + 1;
        return pair.isZone;
    }
    Log::Info("Filled collider/SDZ list, flushing");
    FlushColliderSDZList();
    // This answer is not stored; the emptied list fills again from the next call.
    return IsSnapDropZone_slow(collider);
}

void DRELK_InteractTouch::FlushColliderSDZList()
{
    _sdzPairs->fill({});
    *_sdzCount = 0;
}

DRELK_InteractableObject* DRELK_InteractTouch::held() const
{
    const auto* grab = GetComponent<InteractGrab>();
    return grab ? grab->grabbedObject() : nullptr;
}

bool DRELK_InteractTouch::Ignores(Collider& collider)
{
    return (held() && collider.transform().IsChildOf(held()->transform())) || IsSnapDropZone(collider);
}

void DRELK_InteractTouch::ForceTouch(DRELK_InteractableObject& interactable)
{
    // The old touch ends before the new one starts, which keeps touchedObject, the first in the
    // list, the only one.
    if (touchedObject() && touchedObject() != &interactable)
        StopTouching(*touchedObject());
    StartTouching(interactable);
}

void DRELK_InteractTouch::OnCreate()
{
    Object& hand = PlayerObject::Generate(object(), "HandColliderContainer", PlayerObject::Kind::Collider);
    hand.AddComponent<RigidBody>().setKinematic(true);

    auto& reach = hand.AddComponent<SphereCollider>();
    reach.setRadius(radius());
    reach.setTrigger(true);

    auto& fingertip = hand.AddComponent<SphereCollider>();
    fingertip.setRadius(radius() / 2);
    fingertip.setEnabled(false);
    _fingertip = fingertip;
}

void DRELK_InteractTouch::OnFrame()
{
    // Last frame's list is kept, because a newcomer can only be told by its absence from it.
    std::swap(_inReach, _wereInReach);
    Feel(_inReach);

    if (DRELK_InteractableObject* current = touchedObject(); current && current != held() && !Lists(_inReach, current))
        StopTouching(*current);

    // An object that was already in reach does not count, so two neighbours do not take the touch
    // from one another frame after frame.
    const auto newcomer = std::ranges::find_if(
        _inReach, [&](const auto& one) { return one != touchedObject() && !Lists(_wereInReach, one); });
    if (!touchedObject() && !_inReach.empty() && (!held() || _allowTouchWhenGrabbing))
        StartTouching(*_inReach.front());
    else if (touchedObject() && newcomer != _inReach.end() &&
             (!touchedObject()->isGrabbed() || _allowTouchWhenGrabbing))
        ForceTouch(**newcomer);

    // Done last, so that it goes by the touch just chosen. The solid fingertip is on only for a
    // physics pusher and an empty hand, and so does not knock other things about.
    if (_fingertip)
        _fingertip->setEnabled(!held() && touchedObject() && touchedObject()->GetComponent<PhysicsPusher>());
}

}
