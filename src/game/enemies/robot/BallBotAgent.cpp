/*
 * Steers a robot through its rigid body's velocity and fires at what its StealthSense reports.
 * Each frame OnFrame picks a goal, lets UpdateWeapon choose the target and perhaps shoot, then
 * accelerates or brakes and turns towards the goal. The goal is worked out before UpdateWeapon
 * runs, so movement reacts to a new target one frame later. OnDestroyed ends all this: it sets
 * _dead, gives the body gravity and starts the timed removal.
 */
#include "game/enemies/robot/BallBotAgent.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/system/Random.h"
#include "game/audio/world/SoundEffectEmitter.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/robot/CharacterLookAt.h"
#include "game/enemies/stealth/StealthObject.h"
#include "game/enemies/stealth/StealthPatrolPath.h"
#include "game/enemies/stealth/StealthSense.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/Projectile.h"

namespace qel {

void BallBotAgent::Describe(TypeBuilder<BallBotAgent>& type)
{
    using T = BallBotAgent;
    type.Field("_path", &T::_path)
        .Field("_sense", &T::_sense)
        .Field("_gunTransform", &T::_gunTransform)
        .Field("_accelerateForce", &T::_accelerateForce)
        .Field("_maxVelocity", &T::_maxVelocity)
        .Field("_maxRotateSpeed", &T::_maxRotateSpeed)
        .Field("_dampingHorizontal", &T::_dampingHorizontal)
        .Field("_dampingVertical", &T::_dampingVertical)
        .Field("_dampingHorizontalBrake", &T::_dampingHorizontalBrake)
        .Field("_dampingVerticalBrake", &T::_dampingVerticalBrake)
        .Field("_shootingCheckForClearView", &T::_shootingCheckForClearView)
        .Field("_deleteObjectAfterDeathDelay", &T::_deleteObjectAfterDeathDelay)
        .Field("_stopEmitterOnDeath", &T::_stopEmitterOnDeath)
        .Field("_approachTargetHeightRandomnessMin", &T::_approachTargetHeightRandomnessMin)
        .Field("_approachTargetHeightRandomnessMax", &T::_approachTargetHeightRandomnessMax)
        .Field("_approachTargetXRandomness", &T::_approachTargetXRandomness)
        .Field("_approachTargetDistance", &T::_approachTargetDistance)
        .Field("_approachTargetRefreshTime", &T::_approachTargetRefreshTime)
        .Field("_weaponReloadTime", &T::_weaponReloadTime)
        .Field("_firingPattern", &T::_firingPattern)
        .Field("_weaponProjectilePrefab", &T::_weaponProjectilePrefab);
}

void BallBotAgent::Check() const
{
    if (!GetComponent<RigidBody>())
        throw ContentError("a rolling robot needs a RigidBody on its object");
    if (!_sense || !_gunTransform)
        throw ContentError("a rolling robot needs a \"_sense\" and a \"_gunTransform\"");
}

void BallBotAgent::OnFirstFrame()
{
    _rigidbody = GetComponent<RigidBody>();
    _lookAt = GetComponent<CharacterLookAt>();
    _lifetimeObjectManager = LifetimeObjectManager::Find();
    // It holds the second point for good, or the only one.
    if (_path)
        _point = _path->GetPatrolPoint(_path->GetNextPatrolPoint(0));
    _index = 0;
    _moveStyle = MoveStyle::Patrol;
}

void BallBotAgent::OnFrame()
{
    if (_dead || !_rigidbody || !HealthBar::IsCloseToPlayer(transform(), 0))
        return;
    const float delta = Time::delta();

    // Without a point the goal is its own position, so the distance is 0 and it only brakes.
    Vec3 goal = _point ? _point->transform().position() : transform().position();
    float stopRadius = 2;
    // The style stays at Flank after the target is lost, so the _target test is what sends the
    // robot back to its point.
    if (_moveStyle == MoveStyle::Flank && _target) {
        _approachTargetRefreshTimer -= delta;
        // The timer starts at 0, so the first target gets an offset at once. Until the next
        // refresh the spot follows the target's position but not its turning, because the rotation
        // is a copy taken here.
        if (_approachTargetRefreshTimer <= 0) {
            _approachTargetRefreshTimer = _approachTargetRefreshTime;
            _flankTargetOffset = {Random::Range(-_approachTargetXRandomness, _approachTargetXRandomness),
                                  Random::Range(_approachTargetHeightRandomnessMin, _approachTargetHeightRandomnessMax),
                                  _approachTargetDistance};
            _flankTargetRotation = _target->transform().rotation();
            _firingPattern.Reset();
        }
        const Vec3 at = _target->transform().position();
        // The whole offset turns with the target; only its height is kept level.
        const Vec3 turned = _flankTargetRotation * _flankTargetOffset;
        // With an unrotated target at (10, 0, 0) and an offset of (2, 1, 7), the goal is (12, 1,
        // 7). After a half turn about the vertical it is (8, 1, -7).
        goal = {at.x + turned.x, at.y + _flankTargetOffset.y, at.z + turned.z};
        stopRadius = 1.5f;
    }

    const Vec3 diff = goal - transform().position();
    const Vec3 dir = Normalised(diff);
    const float dist = Length(diff);

    UpdateWeapon();
    // Tested again because, if OnDestroyed ran during UpdateWeapon, the steering below would
    // overwrite the velocity of a falling body.
    if (_dead)
        return;

    Vec3 velocity = _rigidbody->velocity();
    if (dist > stopRadius) {
        if (Length(velocity) > _maxVelocity)
            _rigidbody->setVelocity(ClampLength(velocity, _maxVelocity));
        // The difference is not normalised, so the push grows with the distance: at 6 metres it is
        // twice as strong as at 3.
        _rigidbody->AddForce(diff * _accelerateForce * delta);
        velocity = _rigidbody->velocity();
        const float horizontal = 1 - _dampingHorizontal * delta;
        velocity = {velocity.x * horizontal, velocity.y * (1 - _dampingVertical * delta), velocity.z * horizontal};
    } else {
        // The frame time plays no part here. With the default of 0.1, a horizontal speed of 3
        // drops to 2.7 and then to 2.43 in two frames.
        const float horizontal = 1 - _dampingHorizontalBrake;
        velocity = {velocity.x * horizontal, velocity.y * (1 - _dampingVerticalBrake), velocity.z * horizontal};
    }
    _rigidbody->setVelocity(velocity);

    // A zero direction gives no heading, so the robot then keeps its rotation.
    if (dir != Vec3(0))
        transform().setRotation(RotateTowards(transform().rotation(), LookRotation(dir), _maxRotateSpeed * delta));
}

// Chooses the target anew each frame, then goes through aim, reload, clear view and firing pattern
// in that order. The first test that fails ends the attempt for this frame.
void BallBotAgent::UpdateWeapon()
{
    StealthObject* interest = _sense ? _sense->GetObjectOfInterest() : nullptr;
    if (interest && interest->objectType() == StealthObject::Type::Enemy) {
        _target = interest;
        if (_lookAt)
            _lookAt->setLookTarget(&interest->transform());
        _moveStyle = MoveStyle::Flank;
    } else {
        _target = nullptr;
        if (_lookAt)
            _lookAt->setLookTarget(nullptr);
    }
    if (!_target || !_gunTransform)
        return;

    const Vec3 gun = _gunTransform->position();
    const Vec3 toTarget = _target->transform().position() - gun;
    // This comes before the countdown, so the reload time runs only while the gun points within 15
    // degrees of the target.
    if (Angle(_gunTransform->forward(), toTarget) >= 15)
        return;
    _weaponReloadTimer -= Time::delta();
    if (_weaponReloadTimer > 0)
        return;
    // A blocked view leaves the timer at or below zero, so the next aimed frame tries again
    // without a new reload wait.
    if (_shootingCheckForClearView) {
        QueryFilter filter;
        filter.layers = ~LayerMask::Named({"PlayerDamage"});
        filter.triggers = Triggers::Ignore;
        filter.except = &transform();
        // The ray follows the barrel rather than the line to the target, and reaches as far as the
        // target is away. Anything it meets on the remaining layers holds the fire.
        if (Physics::Raycast({gun, _gunTransform->forward()}, Length(toTarget), filter))
            return;
    }
    if (!_firingPattern.ShouldFire() || !_weaponProjectilePrefab)
        return;
    Object& shot = LifetimeObjectManager::Spawn(_lifetimeObjectManager.get(), _weaponProjectilePrefab, gun,
                                                _gunTransform->rotation(), false);
    if (auto* projectile = shot.GetComponent<Projectile>()) {
        // HitZone hands this on as the source of the damage when the shot lands.
        projectile->setFiringObject(&transform());
        projectile->setLifetimeObjectManager(_lifetimeObjectManager.get());
    }
    _weaponReloadTimer = _weaponReloadTime;
}

void BallBotAgent::OnDestroyed(Transform*)
{
    if (_dead)
        return;
    // The body is looked up here too, in case the robot is destroyed before OnFirstFrame has
    // stored it.
    if (_rigidbody || (_rigidbody = GetComponent<RigidBody>())) {
        _rigidbody->setUsesGravity(true);
        _rigidbody->setFrozenRotation({});
    }
    if (_lookAt)
        _lookAt->setLookTarget(nullptr);
    _dead = true;
    StartRoutine(DestroyAfterDelay());
    for (const Ref<SoundEffectEmitter>& emitter : _stopEmitterOnDeath)
        if (emitter)
            emitter->setEnabled(false);
}

Routine BallBotAgent::DestroyAfterDelay()
{
    co_await Seconds(_deleteObjectAfterDeathDelay);
    object().Destroy();
}

}
