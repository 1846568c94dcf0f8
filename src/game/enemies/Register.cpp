#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/enemies/health/EnemyHealthInteraction.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/health/HealthIndicator.h"
#include "game/enemies/health/HitZone.h"
#include "game/enemies/statues/OstrelTholl.h"
#include "game/enemies/weapons/BraskHUD.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/enemies/weapons/Projectile.h"

namespace qel {

void RegisterEnemies(Types& types)
{
    types.Add<HealthBar, HitZone, DamageCollider, EnemyHealthInteraction, HealthIndicator, UIHealthDisplay>();
    types.Add<LifetimeObject, LifetimeObjectManager, Projectile, PlayerWeaponFire, PointAtTarget, BraskHUD>();
    types.Add<OstrelThollPoint, OstrelTholl>();
}

}
