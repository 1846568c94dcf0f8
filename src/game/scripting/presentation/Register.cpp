/*
 * Registers the asset types of the presentation clips, and with them the component
 * MixerParameterRelease. Behaviours are not listed, since each asset names its own through
 * TimelineAssetBase. A new clip asset needs its entry here.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/scripting/presentation/AudioClips.h"
#include "game/scripting/presentation/DialogueAsset.h"
#include "game/scripting/presentation/FadeAsset.h"
#include "game/scripting/presentation/HapticsAsset.h"
#include "game/scripting/presentation/HintAsset.h"
#include "game/scripting/presentation/RenderingSettingsAsset.h"
#include "game/scripting/presentation/VideoPlayerAsset.h"
#include "game/scripting/presentation/VisibilityClips.h"

namespace qel {

void RegisterPresentationClips(Types& types)
{
    types.Add<DialogueAsset, HintAsset>();
    types.Add<FadeAsset, AudioMixerAsset, MixerParameterRelease, AudioMixerSnapshotAsset, SoundEffectAsset,
              HapticsAsset, VideoPlayerAsset>();
    types.Add<RenderingSettingsAsset, SkyboxMaterialPropertyAsset, CullingZoneAsset, QuestCullingAsset>();
}

}
