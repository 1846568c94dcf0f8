/*
 * Adds the scripting types to the registry: the track, its clips and the components that go with
 * them. TimelineAssetNamed::CheckOn finds the type of an asset by its class name in the registry,
 * so a new clip class derived from it has to be added here, or in one of the two functions called
 * at the end, before it can be checked.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/scripting/FlowControlTrack.h"
#include "game/scripting/TimelineHelper.h"
#include "game/scripting/contact/ColliderTriggerAsset.h"
#include "game/scripting/directors/DirectorControls.h"
#include "game/scripting/directors/ResumeTimeline.h"
#include "game/scripting/flow/DelayAsset.h"
#include "game/scripting/flow/FlowControlAsset.h"
#include "game/scripting/flow/StartTimelineAsset.h"
#include "game/scripting/flow/TimeLabelAsset.h"
#include "game/scripting/interaction/DropAsset.h"
#include "game/scripting/interaction/FlyToCameraAsset.h"
#include "game/scripting/interaction/ForceInteractionAsset.h"
#include "game/scripting/interaction/InteractionTriggerAsset.h"
#include "game/scripting/interaction/LookAtTriggerAsset.h"
#include "game/scripting/objects/ActivatorAsset.h"
#include "game/scripting/objects/AnimationAsset.h"
#include "game/scripting/objects/ControllableValueAsset.h"
#include "game/scripting/objects/MoveToPointAsset.h"
#include "game/scripting/objects/ParticleEmissionAsset.h"
#include "game/scripting/objects/PhysicsControlAsset.h"
#include "game/scripting/objects/SpawnPrefabAsset.h"

namespace qel {

void RegisterScripting(Types& types)
{
    // FlowControlTrack adds a TimelineHelper to the director's object when its mixer is created,
    // so the two belong together.
    types.Add<FlowControlTrack, TimelineHelper>();
    types.Add<FlowControlAsset, TimeLabelAsset, DelayAsset, StartTimelineAsset>();
    types.Add<ResumeTimeline, DestroyOnTimelinePlayed, EnableTimelineInProximity, PlayableDirectorFramePacer,
              StartTimelineOnInteractionComplete>();
    types.Add<InteractionTriggerAsset, LookAtTriggerAsset, ForceInteractionAsset, FlyToCameraAsset, DropAsset>();
    types.Add<ColliderTriggerAsset, CollisionEvent>();
    types.Add<ActivatorAsset, AnimationAsset, ParticleEmissionAsset, PhysicsControlAsset>();
    types.Add<SpawnPrefabAsset, SpawnedObject, MoveToPointAsset, MoveToPointHelper, ControllableValueAsset>();
    // These two fill the same registry, so a clip that is not listed above may be added there.
    RegisterStateClips(types);
    RegisterPresentationClips(types);
}

}
