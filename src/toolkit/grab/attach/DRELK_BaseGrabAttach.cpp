/*
 * Holds what the ways of grabbing in this document share: the hand, and the point of the object
 * that it took hold of. Attach stores the hand before StartGrab and Detach clears it after
 * StopGrab, so both overrides can still ask it for poses and speeds.
 */
#include "toolkit/grab/attach/DRELK_BaseGrabAttach.h"

#include "engine/physics/RigidBody.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {

void DRELK_BaseGrabAttach::Describe(TypeBuilder<DRELK_BaseGrabAttach>& type)
{
    using T = DRELK_BaseGrabAttach;
    type.Field("detachDistance", &T::detachDistance)
        .Field("leftHandle", &T::_leftHandle)
        .Field("rightHandle", &T::_rightHandle)
        .Field("throwMultiplier", &T::_throwMultiplier);
}

void DRELK_BaseGrabAttach::Attach(InteractGrab& hand)
{
    _hand = hand;
    StartGrab();
}

void DRELK_BaseGrabAttach::Detach(bool thrown)
{
    if (_hand)
        StopGrab(thrown);
    _hand = nullptr;
}

Pose DRELK_BaseGrabAttach::PoseInHand() const
{
    // With only a right handle, the left hand uses it too. With neither, the reference is null and
    // the object's present offset is kept.
    const Ref<Transform>& handle =
        !_rightHandle || (_leftHandle && _hand->hand() == Hand::Left) ? _leftHandle : _rightHandle;
    return Inverse(handle ? handle->pose() : _hand->attachPoint().pose()) * transform().pose();
}

void DRELK_BaseGrabAttach::Launch(bool thrown) const
{
    auto* body = GetComponent<RigidBody>();
    // A kinematic body is not launched, so StopGrab has to restore the body before it calls this.
    if (!body || body->isKinematic())
        return;

    // A flick of the wrist throws too, by as much as the object sticks out.
    const Vec3 spin = thrown ? _hand->angularVelocity() : Vec3();
    // The spin is in degrees per second: 180 with the object 0.5 m from the hand adds about 1.57
    // m/s.
    const Vec3 velocity =
        thrown ? _hand->velocity() + Cross(spin * Radians(1), transform().position() - _hand->attachPoint().position())
               : Vec3();
    body->setVelocity(velocity * _throwMultiplier * _hand->ThrowMultiplier());
    body->setAngularVelocity(spin);
}

void DRELK_BaseGrabAttach::TakeHold()
{
    _heldAt = transform().InverseTransformPoint(_hand->attachPoint().position());
}

bool DRELK_BaseGrabAttach::KeepHold() const
{
    if (_hand && Distance(heldPoint(), _hand->attachPoint().position()) > detachDistance)
        _hand->ForceRelease();
    // Read after ForceRelease, because a release that comes back through Detach clears the hand.
    return bool(_hand);
}

}
