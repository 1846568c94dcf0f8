/*
 * Damage comes from projectiles or from a touching DamageCollider, and both routes end in
 * ApplyDamage. It takes the amount from the zone's own hit points, hands the same amount to the
 * owning HealthBar, and calls DestroyPart when the points run out. DestroyPart then swaps scene
 * objects and spawns its templates where the zone stands.
 */
#include "game/enemies/health/HitZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/Projectile.h"

namespace qel {

void HitZone::Describe(TypeBuilder<HitZone>& type)
{
    using T = HitZone;
    type.Field("_initialHitPoints", &T::_initialHitPoints)
        .Field("_canBeDestroyed", &T::_canBeDestroyed)
        .Field("_owner", &T::_owner)
        .Field("_destroyedSpawnPrefab", &T::_destroyedSpawnPrefab)
        .Field("_destroyedDisable", &T::_destroyedDisable)
        .Field("_destroyedEnable", &T::_destroyedEnable)
        .Operation("DestroyPart", &T::DestroyPart);
}

void HitZone::OnFirstFrame()
{
    _hitPoints = _initialHitPoints;
    _lifetimeObjectManager = LifetimeObjectManager::Find();
}

void HitZone::ApplyDamage(float hp, Transform* source)
{
    if (_canBeDestroyed)
        _hitPoints -= hp;
    // The owner is hit even when the part can't be destroyed or is already gone, and before
    // DestroyPart runs.
    if (_owner)
        _owner->ApplyDamage(hp, source);
    // With 10 points, two hits of 6 leave 4 and then -2, so the second destroys the part. Later
    // hits still lower the count, and _destroyed keeps them from repeating it.
    if (_canBeDestroyed && _hitPoints <= 0 && !_destroyed)
        DestroyPart();
}

void HitZone::DestroyPart()
{
    // Set first, so damage that arrives during the steps below can't start a second destruction. A
    // direct call doesn't test the flag and runs them again.
    _destroyed = true;
    for (const Ref<Object>& object : _destroyedDisable)
        if (object)
            object->SetActive(false);
    // Runs after the disabling loop, so an object in both lists ends up active.
    for (const Ref<Object>& object : _destroyedEnable)
        if (object)
            object->SetActive(true);
    for (const TemplatePtr& prefab : _destroyedSpawnPrefab)
        if (prefab)
            LifetimeObjectManager::Spawn(_lifetimeObjectManager.get(), prefab, transform().position(),
                                         transform().rotation(), false);
}

bool HitZone::OnProjectileHit(Projectile& projectile)
{
    ApplyDamage(projectile.damageHitPoints(), projectile.firingObject());
    return true;
}

void DamageCollider::Describe(TypeBuilder<DamageCollider>& type)
{
    type.Field("_damageAmount", &DamageCollider::_damageAmount).Field("_lifeTime", &DamageCollider::_lifeTime);
}

void DamageCollider::OnFirstFrame()
{
    if (_lifeTime != 0)
        StartRoutine(DestroyLater());
}

Routine DamageCollider::DestroyLater()
{
    co_await Seconds(_lifeTime);
    object().Destroy();
}

void DamageCollider::OnCollisionEnter(const Collision& collision)
{
    Damage(collision.other.object());
}

void DamageCollider::OnTriggerEnter(Collider& other)
{
    Damage(other.object());
}

void DamageCollider::Damage(const Object& other)
{
    // An object without a HitZone is left alone. The source is this collider's transform, not
    // whatever created it.
    if (HitZone* zone = other.GetComponent<HitZone>())
        zone->ApplyDamage(_damageAmount, &transform());
}

}
