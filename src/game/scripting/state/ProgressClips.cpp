/*
 * Timeline clips that move the player's progress on: to a checkpoint in a scene, to an unlocked
 * feature or to another time zone. Each asset names its fields for loading, and its behaviour
 * reads them through asset() when the clip is entered. None of the behaviours acts on later
 * frames, so an effect belongs to the entry alone.
 */
#include "game/scripting/state/ProgressClips.h"

#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/checkpoints/TimeZoneRoot.h"
#include "game/core/save/SaveManager.h"

namespace qel {

void ChangeLevelAsset::Describe(TypeBuilder<ChangeLevelAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_sceneName", &ChangeLevelAsset::_sceneName)
        .Field("_checkpointName", &ChangeLevelAsset::_checkpointName);
}

void ChangeLevelBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    StageCheckpoint::JumpToSceneWithCheckpoint(asset()._sceneName, asset()._checkpointName, true);
}

void UnlockFeatureAsset::Describe(TypeBuilder<UnlockFeatureAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_featureName", &UnlockFeatureAsset::_featureName);
}

void UnlockFeatureBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // Without a save manager the clip does nothing.
    if (SaveManager* saveManager = GlobalsManager::FindSaveManager()) {
        saveManager->UnlockFeature(asset()._featureName);
        // Saving has to follow the unlock, or the save would be made without it.
        saveManager->SaveData();
    }
}

void TimeZoneSwitchAsset::Describe(TypeBuilder<TimeZoneSwitchAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_timeZoneName", &TimeZoneSwitchAsset::_timeZoneName);
}

void TimeZoneSwitchBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    *LastTeleportTime = Time::now();
    // The time is stored first, so code that runs during the teleport already reads the new one.
    TimeZoneRoot::TeleportToZone(asset()._timeZoneName);
}

}
