/*
 * Looks up a rigid body at the enter, sets whether it is kinematic, and applies force and torque
 * either once or over the clip's updates. Both ways go through Push, which relies on its callers
 * having found a body.
 */
#include "game/scripting/objects/PhysicsControlAsset.h"

#include "engine/physics/RigidBody.h"

namespace qel {

void PhysicsControlAsset::Describe(TypeBuilder<PhysicsControlAsset>& type)
{
    using T = PhysicsControlAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_modeChange", &T::_modeChange)
        .Field("_rigidBody", &T::_rigidBody)
        .Field("_force", &T::_force)
        .Field("_torque", &T::_torque)
        .Field("_instantaneous", &T::_instantaneous);
}

void PhysicsControlBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (!_rigidBody)
        return Log::Error("Physics Control Behaviour: No rigidbody object set!");
    _body = _rigidBody->GetComponent<RigidBody>();
    if (!_body)
        return Log::Error("Physics Control Behaviour: No rigidbody present on object {}", _rigidBody->name());

    using enum PhysicsControlAsset::ModeChange;
    // Goes before the push, because a kinematic body does not respond to forces.
    if (asset()._modeChange != None)
        _body->setKinematic(asset()._modeChange == Kinematic);
    if (asset()._instantaneous)
        Push(1);
}

void PhysicsControlBehaviour::OnBehaviourUpdate(const PlayableFrame&)
{
    // With a force of 10, frames of 0.02 seconds each add 0.2.
    if (_body && !asset()._instantaneous)
        Push(Time::delta());
}

void PhysicsControlBehaviour::Push(float scale) const
{
    _body->AddForce(asset()._force * scale);
    _body->AddTorque(asset()._torque * scale);
}

}
