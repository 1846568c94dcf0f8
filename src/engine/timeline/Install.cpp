/*
 * Registers the timeline types and adds the service that moves playing directors, once in each
 * Animation phase. The callback keeps a reference to the service, so the service must outlive it.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/Directors.h"
#include "engine/timeline/TimelineAsset.h"

namespace qel {

void InstallTimeline(Engine& engine)
{
    Types::Get().Add<PlayableDirector, TimelineAsset, PlayableTrack, AnimationTrack, ActivationTrack, AudioTrack>();

    Directors& directors = engine.AddService<Directors>();
    engine.during(Phase::Animation).Add([&directors] { directors.Update(); });
}

}
