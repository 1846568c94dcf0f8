/*
 * Makes a StageCheckpoint the game's current one when its clip is entered. At initialisation each
 * behaviour also registers itself under its clip name with the director's TimelineHelper, if there
 * is one.
 */
#include "game/scripting/state/CheckpointAsset.h"

#include "engine/timeline/TimelineAsset.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/state/GameState.h"
#include "game/scripting/TimelineHelper.h"

namespace qel {

void CheckpointAsset::Describe(TypeBuilder<CheckpointAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_checkpoint", &CheckpointAsset::_checkpoint);
}

void CheckpointAsset::CheckExists(const PlayableDirector& director, std::string_view checkpointName)
{
    // Searches the clips of each track and returns at the first checkpoint clip with a matching
    // name. A director without a timeline goes straight to the throw.
    if (director.timeline())
        for (const std::shared_ptr<Track>& track : director.timeline()->tracks())
            for (const TimelineClip& clip : track->clips())
                if (auto* checkpoint = dynamic_cast<CheckpointAsset*>(clip.asset.get());
                    checkpoint && checkpoint->timelineClipName() == checkpointName)
                    return;
    throw ContentError(
        fmt::format("there is no checkpoint clip \"{}\" in the timeline of \"{}\"", checkpointName, director.name()));
}

void CheckpointBehaviour::OnInitialize()
{
    _checkpoint = Resolve(asset()._checkpoint);
    if (auto* helper = director().GetComponent<TimelineHelper>())
        helper->AddCheckpoint(asset().timelineClipName(), *this);
}

void CheckpointBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // Without a GameState or a resolved checkpoint, the current checkpoint stays as it was.
    if (GameState* state = GameState::instance(); state && _checkpoint)
        state->SetCurrentCheckpoint(*_checkpoint);
}

}
