#pragma once

#include "engine/scene/Component.h"

namespace qel {

class InteractGrab;

/// How the interactable object beside it moves while it is held.
class DRELK_BaseGrabAttach : public Component {
public:
    static void Describe(TypeBuilder<DRELK_BaseGrabAttach>& type);

    /// A hand that gets this far from where it took hold slips off. Metres.
    float detachDistance = 0.6f;

    void Attach(InteractGrab& hand);
    void Detach(bool thrown);

protected:
    /// Null while it is not held.
    InteractGrab* hand() const { return _hand.get(); }

    virtual void StartGrab() = 0;

    /// The hand is still known.
    virtual void StopGrab(bool thrown) = 0;

    /// Where the object belongs, from the hand: by its handle if it has one, else as it is now.
    Pose PoseInHand() const;

    /// Gives its body the hand's motion, or none.
    void Launch(bool thrown) const;

    /// Notes the point of the object that the hand is at.
    void TakeHold();

    /// That point, in the world.
    Vec3 heldPoint() const { return transform().TransformPoint(_heldAt); }

    /// Makes the hand let go if it has got too far from that point. False then, and while it is not held.
    bool KeepHold() const;

private:
    Ref<Transform> _leftHandle;
    Ref<Transform> _rightHandle;  ///< A child that is put into the palm. It serves both hands if there is only one.
    float _throwMultiplier = 1;

    Ref<InteractGrab> _hand;
    Vec3 _heldAt;
};

}
