#pragma once

#include "engine/system/PerRun.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class ChangeLevelBehaviour;
class TimeZoneSwitchBehaviour;
class UnlockFeatureBehaviour;

/// Loads a level, jumps to a checkpoint in it and saves.
struct ChangeLevelAsset final : TimelineAssetBase<ChangeLevelBehaviour> {
    static void Describe(TypeBuilder<ChangeLevelAsset>& type);

    std::string _sceneName;
    std::string _checkpointName;
};

class ChangeLevelBehaviour final : public TimelineBehaviour<ChangeLevelAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
};

/// Unlocks a feature and saves.
struct UnlockFeatureAsset final : TimelineAssetBase<UnlockFeatureBehaviour> {
    static void Describe(TypeBuilder<UnlockFeatureAsset>& type);

    std::string _featureName;
};

class UnlockFeatureBehaviour final : public TimelineBehaviour<UnlockFeatureAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
};

/// Takes the player to another time zone of the level.
struct TimeZoneSwitchAsset final : TimelineAssetBase<TimeZoneSwitchBehaviour> {
    static void Describe(TypeBuilder<TimeZoneSwitchAsset>& type);

    std::string _timeZoneName;
};

class TimeZoneSwitchBehaviour final : public TimelineBehaviour<TimeZoneSwitchAsset> {
public:
    /// The game time at which one of these was last entered.
    static inline PerRun<double> LastTeleportTime{-1};

private:
    void OnBehaviourEnter(const PlayableFrame&) override;
};

}
