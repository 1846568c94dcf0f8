#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class CheckpointBehaviour;
class StageCheckpoint;

/// Records that the player has reached a checkpoint. Its "_name" is where a restore finds its place on the timeline.
struct CheckpointAsset final : TimelineAssetBase<CheckpointBehaviour> {
    static void Describe(TypeBuilder<CheckpointAsset>& type);

    /// For a Check: throws a ContentError unless the director's timeline has a checkpoint clip of that name.
    static void CheckExists(const PlayableDirector& director, std::string_view checkpointName);

    SceneReference<StageCheckpoint> _checkpoint;
};

class CheckpointBehaviour final : public TimelineBehaviour<CheckpointAsset> {
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;

    Ref<StageCheckpoint> _checkpoint;
};

}
