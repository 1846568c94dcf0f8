#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class PhysicsControlBehaviour;
class RigidBody;

/// Freezes, frees and pushes a rigid body.
struct PhysicsControlAsset final : TimelineAssetBase<PhysicsControlBehaviour> {
    enum class ModeChange { None, Kinematic, Dynamic };

    static void Describe(TypeBuilder<PhysicsControlAsset>& type);

    ModeChange _modeChange = ModeChange::None;
    SceneReference<Object> _rigidBody;
    Vec3 _force;
    Vec3 _torque;

    /// It pushes once, at its enter. Otherwise it does so in every update, scaled by the frame's length in seconds.
    bool _instantaneous = false;
};

class PhysicsControlBehaviour final : public TimelineBehaviour<PhysicsControlAsset> {
    void OnInitialize() override { _rigidBody = Resolve(asset()._rigidBody); }
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourUpdate(const PlayableFrame&) override;

    void Push(float scale) const;

    Ref<Object> _rigidBody;
    Ref<RigidBody> _body;
};

}
