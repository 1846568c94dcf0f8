/*
 * Enters the enemy types in the type table that the caller passes in, a handful to each call:
 * health, weapons, stealth senses, groups and patrols, agents, and statues.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/enemies/health/EnemyHealthInteraction.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/health/HealthIndicator.h"
#include "game/enemies/health/HitZone.h"
#include "game/enemies/robot/BallBotAgent.h"
#include "game/enemies/robot/CharacterLookAt.h"
#include "game/enemies/robot/IKHandling.h"
#include "game/enemies/statues/OstrelTholl.h"
#include "game/enemies/stealth/EnemyAttackPacing.h"
#include "game/enemies/stealth/StealthActivateOnCollision.h"
#include "game/enemies/stealth/StealthAgent.h"
#include "game/enemies/stealth/StealthAgentGroup.h"
#include "game/enemies/stealth/StealthInvestigateInteraction.h"
#include "game/enemies/stealth/StealthObject.h"
#include "game/enemies/stealth/StealthPatrolPath.h"
#include "game/enemies/stealth/StealthSense.h"
#include "game/enemies/weapons/BraskHUD.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/enemies/weapons/Projectile.h"

namespace qel {

// A new type needs its header among the includes and its name in one of these lists.
void RegisterEnemies(Types& types)
{
    // UIHealthDisplay is a post effect and not a component, yet goes in by the same call.
    // HealthIndicator::AudioEffect has a Describe of its own but is not listed, being a plain
    // value inside a field of HealthIndicator. UIHealthDisplayRenderer is made afresh for each
    // draw and has no Describe.
    types.Add<HealthBar, HitZone, DamageCollider, EnemyHealthInteraction, HealthIndicator, UIHealthDisplay>();
    types.Add<LifetimeObject, LifetimeObjectManager, Projectile, PlayerWeaponFire, PointAtTarget, BraskHUD>();
    types.Add<StealthObject, StealthSense, StealthActivateOnCollision, StealthInvestigateInteraction>();
    types.Add<StealthAgentGroup, EnemyAttackPacing, StealthPatrolPath, StealthPatrolPoint, PlayerPatrolPoint>();
    types.Add<StealthAgent, CharacterLookAt, BallBotAgent, IKHandling>();
    types.Add<OstrelThollPoint, OstrelTholl>();
}

}
