/*
 * Keeps hit points between zero and full, recharges them after a pause without hits, and runs the
 * destruction once when they reach zero. ApplyDamage tells the listeners, takes the points off and
 * hands over to DestroyEnemy, which switches objects, spawns effects and tells the listeners
 * again. The player's bar also publishes itself in a shared slot, which IsCloseToPlayer reads, and
 * adds a debug entry.
 */
#include "game/enemies/health/HealthBar.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/system/Random.h"
#include "game/debug/DebugParameterPanel.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/player/SwitchHandAliases.h"

namespace qel {

void HealthBar::Describe(TypeBuilder<HealthBar>& type)
{
    using T = HealthBar;
    type.Field("_initialHitPoints", &T::_initialHitPoints)
        .Field("_fullHitPoints", &T::_fullHitPoints)
        .Field("_rechargeDelay", &T::_rechargeDelay)
        .Field("_rechargeRate", &T::_rechargeRate)
        .Field("_isPlayer", &T::_isPlayer)
        .Field("_disableCollidersOnDeath", &T::_disableCollidersOnDeath)
        .Field("_playerAIDistance", &T::_playerAIDistance)
        .Field("_destroyedSpawnLocation", &T::_destroyedSpawnLocation)
        .Field("_destroyedSpawnPrefab", &T::_destroyedSpawnPrefab)
        .Field("_destroyedDisable", &T::_destroyedDisable)
        .Field("_destroyedEnable", &T::_destroyedEnable)
        .Field("_destroyedEnableSelectRandom", &T::_destroyedEnableSelectRandom)
        .Field("_deathExplosionForce", &T::_deathExplosionForce);
}

bool HealthBar::IsCloseToPlayer(const Transform& t, float distance)
{
    const HealthBar* player = playerHealthBar();
    if (!player)
        return false;
    const float d = distance != 0 ? distance : player->_playerAIDistance;
    // Compares squares, and the edge itself is outside: at a distance of 50, a point exactly 50
    // metres away gives 2500 < 2500, which is false.
    return LengthSquared(player->transform().position() - t.position()) < d * d;
}

void HealthBar::OnFirstFrame()
{
    _currentHitPoints = _initialHitPoints;
    ClampHitPoints();
    _lifetimeObjectManager = LifetimeObjectManager::Find();
    if (_isPlayer) {
        *_playerHealthBar = this;
        AddDebugEntry();
    }
}

void HealthBar::AddDebugEntry()
{
    const auto entry = [](bool clicked, std::string& name, std::string& value) {
        // The click is handled before the text is filled in, so the entry shows the new state at
        // once.
        if (clicked)
            *_playerInvincible = !*_playerInvincible;
        name = "Invincibility";
        value = *_playerInvincible ? "On" : "Off";
    };
    _debugFunc = DebugParameterPanel::CreateDebugParameter({this, entry});
}

void HealthBar::OnDestroy()
{
    if (!_isPlayer)
        return;
    // Another player bar may have taken the slot since, and that one must stay.
    if (*_playerHealthBar == this)
        *_playerHealthBar = nullptr;
    if (_debugFunc)
        DebugParameterPanel::DestroyDebugParameter(_debugFunc);
}

void HealthBar::OnFrame()
{
    // _lastHitTime starts at 0, so a bar not yet hit recharges as soon as the game time passes the
    // delay. A rate of 2 over a frame of 0.5 seconds adds 1 point.
    if (!_dead && Time::now() - _lastHitTime > _rechargeDelay)
        _currentHitPoints += _rechargeRate * Time::delta();
    ClampHitPoints();
}

void HealthBar::ClampHitPoints()
{
    // std::clamp needs its upper bound to be no lower than its lower one, so a negative full value
    // counts as 0.
    _currentHitPoints = std::clamp(_currentHitPoints, 0.f, std::max(_fullHitPoints, 0.f));
}

void HealthBar::AddDamageable(IDamageable& damageable)
{
    // One on this object is told already.
    if (const auto* component = dynamic_cast<const Component*>(&damageable);
        component && &component->object() == &object())
        return;
    _damageable.emplace_back(damageable);
}

void HealthBar::RemoveDamageable(IDamageable& damageable)
{
    // Removes each entry for this listener, so one added twice is gone after one call. For one
    // that was not added it does nothing.
    std::erase(_damageable, Ref<IDamageable>(damageable));
}

// Listeners on this object are looked up anew at each call and told first, then the registered
// ones, passing over those that are gone.
void HealthBar::TellListeners(FunctionRef<void(IDamageable&)> tell)
{
    for (IDamageable* own : object().GetComponents<IDamageable>())
        tell(*own);
    // By index: a listener may register or unregister others as it is told.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < _damageable.size(); ++i)
        if (IDamageable* listener = _damageable[i].get())
            tell(*listener);
}

void HealthBar::ApplyDamage(float hp, Transform* source)
{
    if (_dead)
        return;
    // Listeners hear of the hit before the points come off, so hitPoints() still gives them the
    // old value. They get the full damage: a hit of 30 on a bar with 10 left is told as 30.
    TellListeners([&](IDamageable& listener) { listener.OnDamaged(hp, source); });
    // Healing passes through here too, and so also restarts the recharge delay.
    _lastHitTime = Time::now();
    _currentHitPoints -= hp;
    ClampHitPoints();
    if (_currentHitPoints <= 0)
        DestroyEnemy(source);
}

void HealthBar::DestroyEnemy(Transform* source)
{
    // A listener that deals damage during the destruction, or a hit whose listeners killed the bar first, must not
    // run it again.
    if (_dead || _destroying)
        return;
    _destroying = true;

    // Switching off comes before switching on, so an object in both kinds of list ends up active.
    for (const Ref<Object>& object : _destroyedDisable)
        if (object)
            object->SetActive(false);
    // An empty list has no index to draw. If the entry drawn is itself empty, nothing is switched
    // on.
    if (!_destroyedEnableSelectRandom.empty())
        if (const Ref<Object>& chosen =
                _destroyedEnableSelectRandom[Random::Range(0, int(_destroyedEnableSelectRandom.size()))])
            chosen->SetActive(true);
    for (const Ref<Object>& object : _destroyedEnable)
        if (object)
            object->SetActive(true);

    const Transform& at = _destroyedSpawnLocation ? *_destroyedSpawnLocation : transform();
    for (const TemplatePtr& prefab : _destroyedSpawnPrefab)
        if (prefab)
            LifetimeObjectManager::Spawn(_lifetimeObjectManager.get(), prefab, at.position(), at.rotation(), true);

    if (RigidBody* body = GetComponent<RigidBody>())
        body->AddForce(_deathExplosionForce);

    TellListeners([&](IDamageable& listener) { listener.OnDestroyed(source); });

    if (_disableCollidersOnDeath)
        object().ForEachInChildren<Collider>([](Collider& collider) {
            // A collider on an inactive object keeps its enabled flag, and so works if that object
            // is activated later. Children that were switched on above lose their colliders here.
            if (collider.isActiveAndEnabled())
                collider.setEnabled(false);
        });
    if (_isPlayer)
        if (SwitchHandAliases* hands = SwitchHandAliases::instance())
            hands->SetMovementEnable(false, false);
    // Set last, so dead() is still false while OnDestroyed runs. Until here it is _destroying that
    // keeps a second run out.
    _dead = true;
}

}
