#pragma once

#include "engine/data/Template.h"
#include "engine/system/PerRun.h"
#include "game/debug/DebugParameterItem.h"
#include "game/enemies/health/IDamageable.h"

namespace qel {

class LifetimeObjectManager;

/// Hit points that recharge after a quiet spell, for an enemy or the player. Its listeners hear of every hit and of
/// the destruction, which switches objects, spawns effects, pushes the body and can switch its colliders off.
class HealthBar final : public Component {
public:
    static void Describe(TypeBuilder<HealthBar>& type);

    /// The player's bar, from its first frame.
    static HealthBar* playerHealthBar() { return _playerHealthBar->get(); }
    static bool playerInvincible() { return *_playerInvincible; }

    /// Whether `t` lies within `distance` metres of the player's bar. 0 is the player bar's own distance. Without a
    /// player's bar nothing is close.
    static bool IsCloseToPlayer(const Transform& t, float distance = 0);

    float hitPoints() const { return _currentHitPoints; }
    float fullHitPoints() const { return _fullHitPoints; }
    bool alive() const { return _currentHitPoints > 0; }
    bool dead() const { return _dead; }

    /// Negative damage heals. Ignored once the bar is dead.
    void ApplyDamage(float hp, Transform* source);
    void Kill(Transform* source) { ApplyDamage(_currentHitPoints, source); }

    /// For a listener on another object.
    void AddDamageable(IDamageable& damageable);
    void RemoveDamageable(IDamageable& damageable);

    /// Runs once, whatever its listeners do meanwhile.
    void DestroyEnemy(Transform* source);
    void ClampHitPoints();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void TellListeners(FunctionRef<void(IDamageable&)> tell);
    void AddDebugEntry();

    static inline PerRun<Ref<HealthBar>> _playerHealthBar;
    static inline PerRun<bool> _playerInvincible{false};

    float _initialHitPoints = 0;
    float _fullHitPoints = 0;
    float _rechargeDelay = 0;
    float _rechargeRate = 0;
    bool _isPlayer = false;
    bool _disableCollidersOnDeath = false;
    float _playerAIDistance = 50;
    Ref<Transform> _destroyedSpawnLocation;
    std::vector<TemplatePtr> _destroyedSpawnPrefab;
    std::vector<Ref<Object>> _destroyedDisable;
    std::vector<Ref<Object>> _destroyedEnable;
    std::vector<Ref<Object>> _destroyedEnableSelectRandom;
    Vec3 _deathExplosionForce{0};

    std::vector<Ref<IDamageable>> _damageable;
    float _currentHitPoints = 0;
    double _lastHitTime = 0;
    bool _destroying = false;
    bool _dead = false;
    Ref<LifetimeObjectManager> _lifetimeObjectManager;
    DebugParameterFunction _debugFunc;
};

}
