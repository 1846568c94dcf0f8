#pragma once

#include "engine/data/Asset.h"
#include "engine/system/PerRun.h"

#include <vector>

namespace qel {

class AchievementsInterface;

/// The way to whichever store keeps the player's achievements.
class Achievements {
public:
    struct AchievementData {
        static void Describe(TypeBuilder<AchievementData>& type);

        bool _enable = false;
        std::string _steamAchievementAPIName;  ///< Its name in the store.
    };

    static AchievementsInterface& instance();
    static void Init();

private:
    static PerRun<std::unique_ptr<AchievementsInterface>> _implementation;
};

class AchievementsInterface {
public:
    virtual ~AchievementsInterface() = default;

    virtual void Init() = 0;
    virtual void ResetAll() = 0;
    virtual void UnlockAchievement(const Achievements::AchievementData& achievement) = 0;
};

/// Has no store behind it, and only logs.
class AchievementsNull final : public AchievementsInterface {
public:
    void Init() override {}
    void ResetAll() override {}
    void UnlockAchievement(const Achievements::AchievementData& achievement) override;
};

/// "Qel/Achievement Data": what each achievement is called in each store. It is for authors, and no rule reads it.
class AchievementData final : public Asset {
public:
    struct AchievementIDInfo {
        static void Describe(TypeBuilder<AchievementIDInfo>& type);

        std::string _steam;
        int _ps4 = 0;
        bool _enableOnPS4 = false;
    };

    static void Describe(TypeBuilder<AchievementData>& type);

    std::vector<AchievementIDInfo> _achievement;
};

}
