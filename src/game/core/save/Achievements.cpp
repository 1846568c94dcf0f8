/*
 * Unlocks go through a single interface object, which is made on first use and kept for the run.
 * The one made here has no store and writes the achievement's name to the log.
 */
#include "game/core/save/Achievements.h"

#include "engine/data/Describe.h"
#include "engine/system/Log.h"

namespace qel {

PerRun<std::unique_ptr<AchievementsInterface>> Achievements::_implementation;

void Achievements::AchievementData::Describe(TypeBuilder<AchievementData>& type)
{
    type.Field("_enable", &AchievementData::_enable)
        .Field("_steamAchievementAPIName", &AchievementData::_steamAchievementAPIName);
}

AchievementsInterface& Achievements::instance()
{
    // Calling this first means that no caller has to set anything up before asking for the
    // instance.
    Init();
    return **_implementation;
}

void Achievements::Init()
{
    // A repeated call must not replace the object, as callers may hold the reference from
    // `instance()`.
    if (*_implementation)
        return;
    *_implementation = std::make_unique<AchievementsNull>();
    (*_implementation)->Init();
}

void AchievementsNull::UnlockAchievement(const Achievements::AchievementData& achievement)
{
    Log::Info("Achievement unlocked: {}", achievement._steamAchievementAPIName);
}

void AchievementData::AchievementIDInfo::Describe(TypeBuilder<AchievementIDInfo>& type)
{
    type.Field("_steam", &AchievementIDInfo::_steam)
        .Field("_ps4", &AchievementIDInfo::_ps4)
        .Field("_enableOnPS4", &AchievementIDInfo::_enableOnPS4);
}

void AchievementData::Describe(TypeBuilder<AchievementData>& type)
{
    type.Field("_achievement", &AchievementData::_achievement);
}

}
