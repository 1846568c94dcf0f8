/*
 * Links an achievement to a point on a timeline, using the same condition type as the state
 * trigger clips.
 */
#pragma once

#include "game/core/save/Achievements.h"
#include "game/scripting/state/StateTriggerAsset.h"

namespace qel {

class AchievementBehaviour;

/// Unlocks an achievement if its conditions hold as the clip is entered.
struct AchievementAsset final : TimelineAssetBase<AchievementBehaviour> {
    static void Describe(TypeBuilder<AchievementAsset>& type);

    std::vector<StateTriggerAsset::StateCondition> _condition;
    Achievements::AchievementData _achievement;
};

class AchievementBehaviour final : public TimelineBehaviour<AchievementAsset> {
    // Runs at initialisation, ahead of the entry that asks for Achievements::instance().
    void OnInitialize() override { Achievements::Init(); }
    void OnBehaviourEnter(const PlayableFrame&) override;
};

}
