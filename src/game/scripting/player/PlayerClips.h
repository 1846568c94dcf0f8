#pragma once

#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class HealthBar;
class PlayerMovementBehaviour;
class DamageEnemyBehaviour;
class WeaponSwitchBehaviour;

/// Puts the player somewhere, and locks or unlocks walking and turning.
struct PlayerMovementAsset final : TimelineAssetBase<PlayerMovementBehaviour> {
    enum class MovementLockAction { None = 0, LockMovement = 1, LockMovementAndTurn = 2, UnlockMovementAndTurn = 3 };
    enum class HandsAction { NoChange = 0, ShowHands = 1, HideHands = 2 };

    static void Describe(TypeBuilder<PlayerMovementAsset>& type);

    bool _teleportPlayer = false;  ///< Teleport Player
    SceneReference<Object> _teleportTarget;
    MovementLockAction _lockMovement = MovementLockAction::None;  ///< Movement Controls
    HandsAction _hands = HandsAction::NoChange;
    bool _restoreOnExit = false;  ///< The switches found at the enter come back at the exit.
};

class PlayerMovementBehaviour final : public TimelineBehaviour<PlayerMovementAsset> {
    void OnInitialize() override { _teleportTarget = Resolve(asset()._teleportTarget); }
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override;

    Ref<Object> _teleportTarget;
    bool _saved = false;
    bool _savedMovementEnable = true;
    bool _savedTurnEnable = true;
};

/// Damages or kills a health bar, the player's unless it is given another.
struct DamageEnemyAsset final : TimelineAssetBase<DamageEnemyBehaviour> {
    static void Describe(TypeBuilder<DamageEnemyAsset>& type);

    SceneReference<Object> _enemyHealth;
    float _damageHitPoints = 0;
    bool _killEnemy = false;
};

class DamageEnemyBehaviour final : public TimelineBehaviour<DamageEnemyAsset> {
    void OnInitialize() override { _enemyHealth = Resolve(asset()._enemyHealth); }
    void OnBehaviourEnter(const PlayableFrame&) override;

    Ref<Object> _enemyHealth;
};

/// Hands the player's blaster a bonus weapon for a while.
struct WeaponSwitchAsset final : TimelineAssetBase<WeaponSwitchBehaviour> {
    static void Describe(TypeBuilder<WeaponSwitchAsset>& type);

    PlayerWeaponFire::WeaponParams _weaponParams;
    float _bonusTime = 0;  ///< Seconds. 0 or less lasts until the next change.
};

class WeaponSwitchBehaviour final : public TimelineBehaviour<WeaponSwitchAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
};

}
