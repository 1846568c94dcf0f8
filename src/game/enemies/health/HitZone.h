#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "game/enemies/health/IProjectileHit.h"

namespace qel {

class HealthBar;
class LifetimeObjectManager;

/// A part of an enemy that can be shot, with hit points of its own. Its owner takes every hit in full.
class HitZone final : public Component, public IProjectileHit {
public:
    static void Describe(TypeBuilder<HitZone>& type);

    float hitPoints() const { return _hitPoints; }
    bool destroyed() const { return _destroyed; }

    void ApplyDamage(float hp, Transform* source);
    void DestroyPart();
    bool OnProjectileHit(Projectile& projectile) override;

    void OnFirstFrame() override;

private:
    float _initialHitPoints = 0;
    bool _canBeDestroyed = true;
    Ref<HealthBar> _owner;
    std::vector<TemplatePtr> _destroyedSpawnPrefab;
    std::vector<Ref<Object>> _destroyedDisable;
    std::vector<Ref<Object>> _destroyedEnable;

    float _hitPoints = 0;
    bool _destroyed = false;
    Ref<LifetimeObjectManager> _lifetimeObjectManager;
};

/// Damages the hit zones that it touches, once for each contact.
class DamageCollider final : public Component {
public:
    static void Describe(TypeBuilder<DamageCollider>& type);

    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine DestroyLater();
    void Damage(const Object& other);

    float _damageAmount = 0;
    float _lifeTime = 0.5f;  ///< Seconds until its object is destroyed. 0 keeps it.
};

}
