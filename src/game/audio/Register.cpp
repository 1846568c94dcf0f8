#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/audio/SoundEffectSystem.h"

namespace qel {

void RegisterAudio(Types& types)
{
    types.Add<SoundEffectSystem, SoundChannel, SoundEffectGroupData, SoundEffectChannelClassData,
              AudioSourceTemplateData>();
}

}
