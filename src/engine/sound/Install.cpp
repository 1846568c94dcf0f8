/*
 * Registers the sound types, adds the Audio service and updates it in the sound phase; a headless
 * engine gets no device.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"

namespace qel {

void InstallSound(Engine& engine)
{
    Types::Get().Add<AudioClip, AudioMixer, AudioSource, AudioListener, ReverbZone>();

    Audio& audio = engine.AddService<Audio>();
    if (!engine.options().headless)
        audio.OpenDevice();
    engine.during(Phase::Sound).Add([&audio] { audio.Update(); });
}

}
