/*
 * Turns a controller button into shots and keeps the blaster's heat, and aims objects at targets.
 * Each frame OnFrame runs down the reload and bonus timers, then reads the button, and cools the
 * weapon last. A press goes through FirePressed, which checks the reload delay and the player's
 * health, to FireWeapon, which adds heat and spawns the shot. Reaching full heat locks the button
 * out until the heat is back at zero.
 */
#include "game/enemies/weapons/PlayerWeaponFire.h"

#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/Projectile.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void PlayerWeaponFire::WeaponParams::Describe(TypeBuilder<WeaponParams>& type)
{
    using T = WeaponParams;
    type.Field("_buttonHold", &T::_buttonHold)
        .Field("_reloadDelay", &T::_reloadDelay)
        .Field("_overheatIncrement", &T::_overheatIncrement)
        .Field("_cooldownRate", &T::_cooldownRate)
        .Field("_overheatCooldownRate", &T::_overheatCooldownRate)
        .Field("_accuracy", &T::_accuracy)
        .Field("_projectilePrefab", &T::_projectilePrefab)
        .Field("_overheatPrefab", &T::_overheatPrefab);
}

void PlayerWeaponFire::Describe(TypeBuilder<PlayerWeaponFire>& type)
{
    using T = PlayerWeaponFire;
    type.Field("_fireButton", &T::_fireButton)
        .Field("_hand", &T::_hand)
        .Field("_overheatBar", &T::_overheatBar)
        .Field("_overheatBarSize", &T::_overheatBarSize)
        .Field("_defaultWeapon", &T::_defaultWeapon)
        .Field("_overheatSoundName", &T::_overheatSoundName)
        .Field("_cooledDownSoundName", &T::_cooledDownSoundName)
        .Operation("FirePressed", &T::FirePressed)
        .Operation("FireWeapon", &T::FireWeapon);
}

void PlayerWeaponFire::Check() const
{
    if (_fireButton == ButtonAlias::Undefined)
        throw ContentError("a blaster needs a \"_fireButton\"");
    // Only the default weapon is checked here. A bonus weapon may lack a projectile, so FireWeapon
    // tests for one again.
    if (!_defaultWeapon._projectilePrefab)
        throw ContentError("a blaster's \"_defaultWeapon\" needs a \"_projectilePrefab\"");
    _overheatSoundName.Check();
    _cooledDownSoundName.Check();
}

void PlayerWeaponFire::OnFirstFrame()
{
    *_instance = this;
    _currentWeapon = _defaultWeapon;
    _lifetimeObjectManager = LifetimeObjectManager::Find();
}

void PlayerWeaponFire::OnDestroy()
{
    // A later blaster may have taken over the instance, and that one must stay.
    if (*_instance == this)
        *_instance = nullptr;
}

void PlayerWeaponFire::SetWeaponBonus(const WeaponParams& weaponParams, float bonusTime)
{
    // A bonus replaces one that is still running, with its time. Heat and the reload timer carry
    // over.
    _currentWeapon = weaponParams;
    _bonusWeaponTimer = bonusTime;
}

bool PlayerWeaponFire::IsFireButtonPressed() const
{
    const Object* hand = PlayerRig::handObject(_hand == Hand::Left ? qel::Hand::Left : qel::Hand::Right);
    const auto* events = hand ? hand->GetComponent<ControllerEvents>() : nullptr;
    return events && events->IsPressed(_fireButton);
}

void PlayerWeaponFire::OnFrame()
{
    // Without a play area the whole blaster stands still: no timer runs and no heat is lost.
    if (!PlayerRig::playArea())
        return;
    const float delta = Time::delta();
    if (_reloadTimer > 0)
        _reloadTimer -= delta;
    // A bonus set with a time of 0 or less never enters this block, which is why it does not
    // expire.
    if (_bonusWeaponTimer > 0) {
        _bonusWeaponTimer -= delta;
        if (_bonusWeaponTimer <= 0)
            _currentWeapon = _defaultWeapon;
    }

    const bool pressed = IsFireButtonPressed();
    if (_currentWeapon._buttonHold) {
        if (pressed && !_overheated)
            FirePressed();
    } else {
        if (pressed && !_prevFireButtonPressed && !_overheated)
            FirePressed();
        // Recorded while overheated too, so a button held through the cooldown does not fire when
        // it ends; it must be released and pressed again.
        _prevFireButtonPressed = pressed;
    }

    // With the default values a full overheat lasts 1 / 0.3, about 3.3 seconds. Before that,
    // steady fire gains 0.1 a shot and loses 0.05 * 0.2 = 0.01 between shots, so it overheats at
    // about the eleventh.
    if (_overheated) {
        _heatLevel -= _currentWeapon._overheatCooldownRate * delta;
        if (_heatLevel <= 0) {
            _heatLevel = 0;
            _overheated = false;
            _cooledDownSoundName.Play(transform());
        }
    } else {
        _heatLevel -= _currentWeapon._cooldownRate * delta;
    }
    // Idle cooling goes below zero and a shot can go above one; the bar's width relies on the
    // range 0 to 1.
    _heatLevel = std::clamp(_heatLevel, 0.f, 1.f);
    if (_overheatBar) {
        Rectangle& bar = _overheatBar->rectangle();
        bar.setSize({_heatLevel * _overheatBarSize, bar.size().y});
    }
}

void PlayerWeaponFire::FirePressed()
{
    const HealthBar* player = HealthBar::playerHealthBar();
    if (_reloadTimer > 0 || !player || !player->alive())
        return;
    FireWeapon();
    _reloadTimer = _currentWeapon._reloadDelay;
}

// Called directly, this skips the reload, health and overheat checks that the button path makes.
void PlayerWeaponFire::FireWeapon()
{
    if (PauseMenuManager::isPaused())
        return;
    _heatLevel += _currentWeapon._overheatIncrement;

    if (_currentWeapon._projectilePrefab) {
        // An _accuracy of 10 turns the shot by up to 5 degrees either way on each axis, relative
        // to the blaster's own aim. 0 fires straight.
        const float spread = _currentWeapon._accuracy / 2;
        const float x = Random::Range(-spread, spread);
        const float y = Random::Range(-spread, spread);
        Object& shot =
            LifetimeObjectManager::Spawn(_lifetimeObjectManager.get(), _currentWeapon._projectilePrefab,
                                         transform().position(), transform().rotation() * Euler(x, y, 0), false);
        // Projectile::Reset uses both: the manager for the firing effect, and the firing object to
        // pass over the player's own colliders. So they are set as soon as the shot exists.
        if (auto* projectile = shot.GetComponent<Projectile>()) {
            projectile->setFiringObject(PlayerRig::playArea());
            projectile->setLifetimeObjectManager(_lifetimeObjectManager.get());
        }
    }

    if (_heatLevel >= 1) {
        _overheated = true;
        if (_currentWeapon._overheatPrefab) {
            // Parented to the blaster, so that it moves along with it, yet still registered with
            // the manager for removal.
            Object& effect = Instantiate(_currentWeapon._overheatPrefab, {.parent = &transform()});
            if (_lifetimeObjectManager)
                _lifetimeObjectManager->AddLifetimeObject(effect);
        }
        _overheatSoundName.Play(transform());
    }
}

void PointAtTarget::Describe(TypeBuilder<PointAtTarget>& type)
{
    type.Field("_target", &PointAtTarget::_target)
        .Field("_offset", &PointAtTarget::_offset)
        .Field("_maxTurnSpeed", &PointAtTarget::_maxTurnSpeed);
}

void PointAtTarget::OnFrame()
{
    const Transform* parent = transform().parent();
    // Without a target or a parent the object turns to the identity rotation. The offset applies
    // only when there is a target.
    Quat wanted = parent ? parent->rotation() : Quat();
    if (_target)
        wanted = LookRotation(_target->position() - transform().position()) * _offsetQuat;
    // At 90 degrees a second, a frame of 0.02 seconds turns it by at most 1.8 degrees.
    transform().setRotation(
        _maxTurnSpeed == 0 ? wanted : RotateTowards(transform().rotation(), wanted, _maxTurnSpeed * Time::delta()));
}

}
