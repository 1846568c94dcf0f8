#pragma once

#include "engine/scene/Component.h"

namespace qel {

class DRELK_BaseControllable;
class DRELK_InteractableObject;
class InteractGrab;
class Interaction;

/// Passes the hand on to a second control once the interaction beside it completes, and at every grab from then on.
class FollowOnGrab final : public Component {
public:
    static void Describe(TypeBuilder<FollowOnGrab>& type);

    /// Takes the hand back from the destination.
    void FollowOnReset();

    void Check() const override;
    void OnFirstFrame() override;

private:
    void Completed(Tracked* sender, Interaction&);
    void HandOver(InteractGrab& hand, const Object& control) const;

    /// A link to an object that will be automatically grabbed when an interaction is complete on the current object.
    Ref<Object> _destination;

    Ref<Interaction> _source;
    Ref<DRELK_InteractableObject> _firstGrab;
    bool _secondStageReached = false;
};

/// Hands the grab back when a control returns to a limit that it has left.
class FollowOnReset final : public Component {
public:
    enum class Location { MaxValue, MinValue };

    static void Describe(TypeBuilder<FollowOnReset>& type);

    void OnFirstFrame() override;

private:
    /// When this controllable gets to either its min or max value, the FollowOnGrab component is reactivated.
    Ref<DRELK_BaseControllable> _controllable;

    Location _targetLocation = Location::MaxValue;  ///< The value that causes the follow on to be reactivated.
    Ref<FollowOnGrab> _followOnGrab;

    bool _exited = false;
};

}
