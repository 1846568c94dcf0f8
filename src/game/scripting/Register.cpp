#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/scripting/FlowControlTrack.h"
#include "game/scripting/TimelineHelper.h"
#include "game/scripting/directors/DirectorControls.h"
#include "game/scripting/directors/ResumeTimeline.h"
#include "game/scripting/flow/DelayAsset.h"
#include "game/scripting/flow/FlowControlAsset.h"
#include "game/scripting/flow/StartTimelineAsset.h"
#include "game/scripting/flow/TimeLabelAsset.h"
#include "game/scripting/state/AchievementAsset.h"
#include "game/scripting/state/CheckpointAsset.h"
#include "game/scripting/state/ProgressClips.h"
#include "game/scripting/state/StateChangeAsset.h"
#include "game/scripting/state/StateTriggerAsset.h"

namespace qel {

void RegisterScripting(Types& types)
{
    types.Add<FlowControlTrack, TimelineHelper>();
    types.Add<FlowControlAsset, TimeLabelAsset, DelayAsset, StartTimelineAsset>();
    types.Add<ResumeTimeline, DestroyOnTimelinePlayed, EnableTimelineInProximity, PlayableDirectorFramePacer,
              StartTimelineOnInteractionComplete>();
    types.Add<StateChangeAsset, StateTriggerAsset, CheckpointAsset>();
    types.Add<ChangeLevelAsset, UnlockFeatureAsset, TimeZoneSwitchAsset>();
    types.Add<AchievementAsset>();
}

}
