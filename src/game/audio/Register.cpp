/*
 * Adds the audio components and assets to the type table, in groups by role. A new type of this
 * folder that content names has to be added to one of these calls.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/audio/SoundEffectSystem.h"
#include "game/audio/music/AudioSourceHelper.h"
#include "game/audio/music/MusicAsset.h"
#include "game/audio/music/MusicSystem.h"
#include "game/audio/world/AudioTrigger.h"
#include "game/audio/world/ControllableAudio.h"
#include "game/audio/world/MixerSnapshots.h"
#include "game/audio/world/SoundEffectEmitter.h"

namespace qel {

void RegisterAudio(Types& types)
{
    // Sound and SoundDictionaryEntry are absent because a bank holds them by value, as neither
    // components nor assets.
    types.Add<SoundEffectSystem, SoundChannel, SoundEffectGroupData, SoundEffectChannelClassData,
              AudioSourceTemplateData>();
    types.Add<SoundEffectEmitter, ParticleEffectSoundTrigger, AudioTrigger, RandomAudio, ControllableAudio>();
    types.Add<coin, laserReflectorObject, phonographCone, phonographCylinder, pictureFrame, victorianBook,
              phoneHandset>();
    types.Add<IntroSnapshotFadeIn, KorvelSnapshotFadeOut>();
    types.Add<MusicTrackGroupData, AudioSourceHelper, MusicPlayer, MusicSystem, MusicAsset>();
}

}
