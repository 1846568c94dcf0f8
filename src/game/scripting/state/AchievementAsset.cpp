/*
 * Tests the conditions once on each entry, against the director's transform, and unlocks the
 * achievement if they hold; they are not tested again while the clip plays.
 */
#include "game/scripting/state/AchievementAsset.h"

namespace qel {

void AchievementAsset::Describe(TypeBuilder<AchievementAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_condition", &AchievementAsset::_condition)
        .Field("_achievement", &AchievementAsset::_achievement);
}

void AchievementBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (StateTriggerBehaviour::EvaluateCondition(asset()._condition, &director().transform()))
        Achievements::instance().UnlockAchievement(asset()._achievement);
}

}
