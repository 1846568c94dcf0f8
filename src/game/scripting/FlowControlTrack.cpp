/*
 * Gives each clip's asset that can store it its clip, and makes sure that the director's object
 * has a TimelineHelper, before the base builds the mixer.
 */
#include "game/scripting/FlowControlTrack.h"

#include "game/scripting/TimelineAssetBase.h"
#include "game/scripting/TimelineHelper.h"

namespace qel {

PlayableBehaviourPtr FlowControlTrack::CreateTrackMixer(PlayableDirector& director)
{
    for (const TimelineClip& clip : clips())
        if (auto* store = dynamic_cast<ITimelineClipStore*>(clip.asset.get()))
            store->setClip(clip);
    director.object().GetOrAddComponent<TimelineHelper>();
    return PlayableTrack::CreateTrackMixer(director);
}

}
