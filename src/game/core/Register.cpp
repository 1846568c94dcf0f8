#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/core/GlobalsManager.h"
#include "game/core/components/UIVersionText.h"
#include "game/core/save/Achievements.h"
#include "game/core/save/Gates.h"
#include "game/core/save/SaveManager.h"
#include "game/core/state/GameState.h"

namespace qel {

void RegisterCore(Types& types)
{
    types.Add<GlobalsManager, GameState, UIVersionText>();
    types.Add<SaveManager, AchievementData, FeatureUnlockEnable, FeatureUnlockedEnable, SaveStateExistsEnable,
              CollectablesUIHelper, NavigationBehaviourUnlockHelper>();
}

}
