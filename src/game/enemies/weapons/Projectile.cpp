/*
 * Flies a shot in a straight line until it hits something or its time runs out. Reset launches it,
 * and hits arrive from the launch overlap, OnTriggerEnter or OnCollisionEnter, which all end in
 * ProcessCollide. That reports the hit to the target, spawns effects and hides the shot, and
 * OnFrame destroys it later. The _hit flag separates the two phases: once it is set, new contacts
 * are ignored and the shot is held still.
 */
#include "game/enemies/weapons/Projectile.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/enemies/health/IProjectileHit.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"

namespace qel {

namespace {

/// How near a collider must be at the launch to be hit at once.
constexpr float kLaunchReach = 0.5f;

/// How far the search for the point where a trigger was hit looks ahead.
constexpr float kHitPointReach = 500;

/// How long a hit projectile lingers, hidden, whatever its data says.
constexpr float kHitLingerSeconds = 4;

}

void Projectile::Describe(TypeBuilder<Projectile>& type)
{
    using T = Projectile;
    type.Field("_velocity", &T::_velocity)
        .Field("_lifeTime", &T::_lifeTime)
        .Field("_destroyTime", &T::_destroyTime)
        .Field("_damageHitPoints", &T::_damageHitPoints)
        .Field("_firingPrefab", &T::_firingPrefab)
        .Field("_destroyPrefab", &T::_destroyPrefab)
        .Field("_hitSuccessPrefab", &T::_hitSuccessPrefab)
        .Field("_hitFailPrefab", &T::_hitFailPrefab)
        .Field("_ignoreLayerName", &T::_ignoreLayerName)
        .Field("_triggerLayerName", &T::_triggerLayerName);
}

void Projectile::Check() const
{
    for (const std::string* name : {&_ignoreLayerName, &_triggerLayerName})
        if (LayerNamed(*name) < 0)
            throw ContentError(fmt::format("the project has no layer \"{}\"", *name));
}

void Projectile::OnFirstFrame()
{
    _destroyTime = kHitLingerSeconds;
    _rigidbody = GetComponent<RigidBody>();
    // The layers must be looked up before Reset, whose overlap search uses the trigger layer.
    _ignoreLayer = LayerNamed(_ignoreLayerName);
    _triggerLayer = LayerNamed(_triggerLayerName);
    Reset();
}

bool Projectile::IsOnFiringObject(const Collider& collider) const
{
    return _firingObject && collider.transform().IsChildOf(*_firingObject);
}

// With a manager the effect is registered for removal and fallbackParent is not used. Without one
// it hangs under fallbackParent, or at the top if that is null.
Object& Projectile::SpawnEffect(const TemplatePtr& effect, Vec3 position, Transform* fallbackParent)
{
    if (_lifetimeObjectManager)
        return LifetimeObjectManager::Spawn(_lifetimeObjectManager.get(), effect, position, transform().rotation(),
                                            true);
    return Instantiate(effect, {position, transform().rotation(), fallbackParent});
}

void Projectile::Reset()
{
    _hit = false;
    _lifeTimer = 0;
    if (_firingPrefab)
        SpawnEffect(_firingPrefab, transform().position(), &transform());
    // The direction is fixed at launch, so turning the object later does not bend its path.
    _forwardDirection = transform().forward();

    // Launched inside what it should hit.
    std::vector<Collider*> touching;
    Physics::OverlapSphere(transform().position(), kLaunchReach, {.layers = LayerMask::Of(_triggerLayer)}, touching);
    for (Collider* collider : touching)
        if (collider->object().layer() == _triggerLayer && !IsOnFiringObject(*collider))
            ProcessCollide(*collider, transform().position());
}

void Projectile::ProcessCollide(Collider& other, Vec3 point)
{
    Transform* parent = transform().parent();
    // The effects get the shot's parent, not the shot: as its children they would be hidden below
    // and destroyed along with it.
    if (_destroyPrefab)
        SpawnEffect(_destroyPrefab, transform().position(), parent);

    auto* target = other.object().GetComponent<IProjectileHit>();
    // A target without IProjectileHit, or one that returns false, gets the fail effect.
    const bool counted = target && target->OnProjectileHit(*this);
    if (const TemplatePtr& effect = counted ? _hitSuccessPrefab : _hitFailPrefab)
        SpawnEffect(effect, point, parent);

    // From here the shot is only an invisible shell. Disabling its colliders keeps it from
    // touching anything while it lingers.
    _hit = true;
    object().ForEachInChildren<ParticleSystem>([](ParticleSystem& particles) { particles.object().SetActive(false); });
    object().ForEachInChildren<Renderer>([](Renderer& renderer) { renderer.setEnabled(false); });
    object().ForEachInChildren<Collider>([](Collider& collider) { collider.setEnabled(false); });
}

void Projectile::OnFrame()
{
    if (_hit) {
        if (_rigidbody) {
            _rigidbody->setVelocity(Vec3(0));
            _rigidbody->setAngularVelocity(Vec3(0));
        }
        _hitTimer += Time::delta();
        if (_hitTimer > _destroyTime)
            object().Destroy();
    } else if (_rigidbody) {
        // Set anew each frame, so gravity or a push cannot build up and the speed stays at
        // _velocity.
        _rigidbody->setVelocity(_forwardDirection * _velocity);
        _rigidbody->setAngularVelocity(Vec3(0));
    }
    _lifeTimer += Time::delta();
    // A hit shot is left to its linger time: with a _lifeTime of 2, one that hits at 1.9 seconds
    // still stays for its full 4 seconds.
    if (_lifeTimer >= _lifeTime && !_hit)
        object().Destroy();
}

void Projectile::OnTriggerEnter(Collider& other)
{
    if (_hit || other.object().layer() != _triggerLayer || IsOnFiringObject(other))
        return;
    Vec3 point = transform().position();
    // A trigger contact brings no contact point, so a ray along the flight path looks for one. If
    // it meets another collider first, or nothing, the shot's own position stands.
    const auto ray = Physics::Raycast({point, _forwardDirection}, kHitPointReach,
                                      {.layers = LayerMask::Of(_triggerLayer), .triggers = Triggers::Ignore});
    if (ray && ray->collider == &other)
        point = ray->point;
    ProcessCollide(other, point);
}

void Projectile::OnCollisionEnter(const Collision& collision)
{
    if (_hit)
        return;
    // Unlike a trigger contact, a collision counts on any layer but this one, so a wall outside
    // the trigger layer stops the shot as well.
    if (collision.other.object().layer() == _ignoreLayer) {
        // It flies through: the contact is not felt again.
        object().ForEachInChildren<Collider>([&](Collider& own) { Physics::IgnoreCollision(own, collision.other); });
        return;
    }
    if (IsOnFiringObject(collision.other))
        return;
    ProcessCollide(collision.other, collision.point);
}

}
