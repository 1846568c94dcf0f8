/*
 * Passes a named sound on to SoundEffectSystem, and keeps no record of what is playing.
 */
#include "game/audio/SoundEffect.h"

#include "engine/data/Assets.h"
#include "game/audio/SoundEffectSystem.h"

namespace qel {

SoundChannel* SoundEffect::Play(Transform& location) const
{
    return SoundEffectSystem::Play(_soundName, location);
}

void SoundEffect::Stop(const Transform* location) const
{
    SoundEffectSystem::Stop(_soundName, location);
}

void SoundEffect::Stop(SoundChannel* channel)
{
    if (channel)
        channel->Stop();
}

bool SoundEffect::StopLoop(Ref<SoundChannel>& channel)
{
    // The caller's reference is cleared before the stop, so it cannot later cut off another sound
    // on that channel.
    SoundChannel* playing = std::exchange(channel, nullptr).get();
    Stop(playing);
    return playing != nullptr;
}

void SoundEffect::Check() const
{
    if (_soundName.value().empty())
        return;
    // The banks of a loaded template have not been through Init, hence the search that needs no
    // baking.
    const auto* system = Assets::Load<Template>("common/audio/SoundEffects")->root().GetComponent<SoundEffectSystem>();
    if (!system || !system->FindUnbaked(_soundName))
        throw ContentError(fmt::format("no bank has the sound \"{}\"", _soundName.value()));
}

}
