/*
 * Adds the asset types of the player, state, progress and achievement clips to the given registry,
 * without their behaviours, which assets such as ChangeLevelAsset name through TimelineAssetBase
 * instead.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/scripting/player/PlayerClips.h"
#include "game/scripting/state/AchievementAsset.h"
#include "game/scripting/state/CheckpointAsset.h"
#include "game/scripting/state/ProgressClips.h"
#include "game/scripting/state/StateChangeAsset.h"
#include "game/scripting/state/StateTriggerAsset.h"

namespace qel {

void RegisterStateClips(Types& types)
{
    types.Add<PlayerMovementAsset, DamageEnemyAsset, WeaponSwitchAsset>();
    types.Add<StateChangeAsset, StateTriggerAsset, CheckpointAsset>();
    types.Add<ChangeLevelAsset, UnlockFeatureAsset, TimeZoneSwitchAsset>();
    types.Add<AchievementAsset>();
}

}
