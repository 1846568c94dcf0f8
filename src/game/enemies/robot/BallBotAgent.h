#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Routine.h"
#include "game/enemies/health/IDamageable.h"
#include "game/enemies/stealth/StealthAgent.h"

namespace qel {

class CharacterLookAt;
class LifetimeObjectManager;
class RigidBody;
class SoundEffectEmitter;
class StealthObject;
class StealthPatrolPath;
class StealthPatrolPoint;
class StealthSense;

/// A rolling robot. It holds a point of its path until it sees an enemy, then hovers at a spot in front of it and
/// fires through a clear line, following a firing pattern.
class BallBotAgent final : public Component, public IDamageable {
public:
    enum class MoveStyle { Patrol = 0, Flank = 1 };

    static void Describe(TypeBuilder<BallBotAgent>& type);

    MoveStyle moveStyle() const { return _moveStyle; }
    bool dead() const { return _dead; }
    StealthPatrolPoint* heldPoint() const { return _point.get(); }

    void OnDamaged(float, Transform*) override {}
    void OnDestroyed(Transform* source) override;

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void UpdateWeapon();
    Routine DestroyAfterDelay();

    Ref<StealthPatrolPath> _path;
    Ref<StealthSense> _sense;
    Ref<Transform> _gunTransform;
    float _accelerateForce = 10;  ///< Newtons for each metre to the goal.
    float _maxVelocity = 3;
    float _maxRotateSpeed = 90;       ///< Degrees a second.
    float _dampingHorizontal = 0.1f;  ///< A second, while it travels.
    float _dampingVertical = 0.2f;
    float _dampingHorizontalBrake = 0.1f;  ///< A frame, at its goal.
    float _dampingVerticalBrake = 0.2f;
    bool _shootingCheckForClearView = true;
    float _deleteObjectAfterDeathDelay = 5;
    std::vector<Ref<SoundEffectEmitter>> _stopEmitterOnDeath;
    float _approachTargetHeightRandomnessMin = 0;
    float _approachTargetHeightRandomnessMax = 1.5f;
    float _approachTargetXRandomness = 3;
    float _approachTargetDistance = 7;
    float _approachTargetRefreshTime = 5;
    float _weaponReloadTime = 0.5f;
    StealthAgent::FiringPattern _firingPattern;
    TemplatePtr _weaponProjectilePrefab;

    Ref<StealthPatrolPoint> _point;
    int _index = 0;
    Ref<StealthObject> _target;
    Ref<RigidBody> _rigidbody;
    Ref<CharacterLookAt> _lookAt;
    float _weaponReloadTimer = 0;
    bool _dead = false;
    MoveStyle _moveStyle = MoveStyle::Patrol;
    float _approachTargetRefreshTimer = 0;
    Quat _flankTargetRotation;
    Vec3 _flankTargetOffset{0};
    Ref<LifetimeObjectManager> _lifetimeObjectManager;
};

}
