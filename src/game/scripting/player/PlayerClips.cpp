/*
 * Runs three kinds of clip that act on the player or an enemy at their enter: moving the player
 * and switching walking and turning, dealing damage, and granting a bonus weapon. They reach their
 * targets through global instances or resolved references. The movement clip also acts at its
 * exit, using the switch states it saved at its enter.
 */
#include "game/scripting/player/PlayerClips.h"

#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/enemies/health/HealthBar.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/hands/HandController.h"

namespace qel {

void PlayerMovementAsset::Describe(TypeBuilder<PlayerMovementAsset>& type)
{
    using T = PlayerMovementAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_teleportPlayer", &T::_teleportPlayer)
        .Field("_teleportTarget", &T::_teleportTarget)
        .Field("_lockMovement", &T::_lockMovement)
        .Field("_hands", &T::_hands)
        .Field("_restoreOnExit", &T::_restoreOnExit);
}

void PlayerMovementBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    using enum PlayerMovementAsset::MovementLockAction;
    const PlayerMovementAsset& authored = asset();
    if (authored._teleportPlayer) {
        if (_teleportTarget) {
            const Transform& target = _teleportTarget->transform();
            StageCheckpoint::MovePlayerToPosition(target.position(), target.rotation(), true, true);
        } else {
            Log::Error(*this, "Player Movement Timeline Block: Cannot find teleport target!");
        }
    }

    SwitchHandAliases* hands = SwitchHandAliases::instance();
    if (authored._lockMovement == None || !hands)
        return;
    _saved = true;
    // Read before SetMovementEnable overwrites them; the other way round, the exit would restore
    // the clip's own settings.
    _savedMovementEnable = hands->movementEnable();
    _savedTurnEnable = hands->turnEnable();
    // LockMovement passes false and true, so the player can still turn. LockMovementAndTurn passes
    // false twice, UnlockMovementAndTurn true twice.
    hands->SetMovementEnable(authored._lockMovement == UnlockMovementAndTurn,
                             authored._lockMovement != LockMovementAndTurn);
    if (authored._hands != PlayerMovementAsset::HandsAction::NoChange)
        HandController::SetHandsVisible(authored._hands == PlayerMovementAsset::HandsAction::ShowHands);
}

void PlayerMovementBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    // Without a save there is nothing to put back, as when the clip had no lock action or no hands
    // instance was found at the enter.
    if (!asset()._restoreOnExit || !_saved)
        return;
    if (SwitchHandAliases* hands = SwitchHandAliases::instance())
        hands->SetMovementEnable(_savedMovementEnable, _savedTurnEnable);
}

void DamageEnemyAsset::Describe(TypeBuilder<DamageEnemyAsset>& type)
{
    using T = DamageEnemyAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_enemyHealth", &T::_enemyHealth)
        .Field("_damageHitPoints", &T::_damageHitPoints)
        .Field("_killEnemy", &T::_killEnemy);
}

void DamageEnemyBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // The fallback stays in _enemyHealth for later enters. It covers only a missing object: one
    // that has no health bar is reported below instead of being swapped for the player's.
    if (!_enemyHealth)
        if (HealthBar* player = HealthBar::playerHealthBar())
            _enemyHealth = player->object();
    HealthBar* bar = _enemyHealth ? _enemyHealth->GetComponent<HealthBar>() : nullptr;
    if (!bar) {
        Log::Error(*this, "DamageEnemyBehaviour: Object {} doesn't have an EnemyHealth component!",
                   _enemyHealth ? _enemyHealth->DebugName() : "null");
        return;
    }
    // A kill leaves _damageHitPoints unused.
    if (asset()._killEnemy)
        bar->Kill(&director().transform());
    else
        bar->ApplyDamage(asset()._damageHitPoints, &director().transform());
}

void WeaponSwitchAsset::Describe(TypeBuilder<WeaponSwitchAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_weaponParams", &WeaponSwitchAsset::_weaponParams)
        .Field("_bonusTime", &WeaponSwitchAsset::_bonusTime);
}

void WeaponSwitchBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (PlayerWeaponFire* weapon = PlayerWeaponFire::instance())
        weapon->SetWeaponBonus(asset()._weaponParams, asset()._bonusTime);
}

}
