/*
 * Starts and stops a sound by the distance of the player's head, and replays it in time with a
 * particle system. A routine calls UpdateDistance at intervals, and that call takes the emitter
 * from silent to playing; the same call or Exit ends it. The channel may pass to another sound
 * once its own has ended, so Owns is asked before it is stopped. ParticleEffectSoundTrigger works
 * through Restart, which does nothing while the emitter is silent.
 */
#include "game/audio/world/SoundEffectEmitter.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DebugLines.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Random.h"
#include "game/audio/SoundEffectSystem.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void SoundEffectEmitter::Describe(TypeBuilder<SoundEffectEmitter>& type)
{
    type.Field("_soundEffectName", &SoundEffectEmitter::_soundEffectName)
        .Field("_maxDistance", &SoundEffectEmitter::_maxDistance)
        .Operation("Restart", &SoundEffectEmitter::Restart);
}

void SoundEffectEmitter::OnFirstFrame()
{
    _started = true;
    _checking = StartRoutine(Checking());
}

void SoundEffectEmitter::OnEnable()
{
    // The first start comes with the first frame.
    if (!_started)
        return;
    _exit = false;
    // With the head in range the sound starts at once; the new routine's own first check may come
    // up to 0.3 seconds later.
    UpdateDistance();
    // One that was told to end, but has not woken to see it yet, would go on beside the new one.
    _checking.Stop();
    _checking = StartRoutine(Checking());
}

void SoundEffectEmitter::Exit()
{
    _exit = true;
    // OnDisable and OnDestroy both come here; a second call finds _playing false and stops
    // nothing.
    if (_playing && Owns(_channel.get()))
        _channel->StopIfLooping();
    _channel = nullptr;
    _playing = false;
}

Routine SoundEffectEmitter::Checking()
{
    // Spread out, so that a room of emitters does not check in the same frame.
    co_await Seconds(Random::Range(0.f, WAIT_TIME));
    UpdateDistance();
    while (true) {
        co_await Seconds(WAIT_TIME);
        // Exit just sets the flag, so the routine ends when it next wakes.
        if (_exit)
            co_return;
        UpdateDistance();
    }
}

void SoundEffectEmitter::UpdateDistance()
{
    // Looked up again for as long as there is none, so the emitter may start before the player's
    // rig exists.
    if (!_headset)
        _headset = PlayerRig::headset();
    if (!_headset)
        return;

    const float squared = LengthSquared(_headset->position() - transform().position());
    const float range = _maxDistance * _maxDistance;
    if (_playing) {
        // With the default 10 metres it starts below 100 and stops above 110, about 10.49 metres;
        // in between it keeps its state.
        if (squared > range * (1 + HYSTERESIS)) {
            SoundEffect::Stop(Owns(_channel.get()) ? _channel.get() : nullptr);
            _channel = nullptr;
            _playing = false;
        }
    } else if (squared < range) {
        // _playing stays true after a sound has run out, so nearness alone does not repeat it: the
        // head must first leave the range.
        _channel = _soundEffectName.Play(transform());
        _playing = true;
    }
}

bool SoundEffectEmitter::Owns(const SoundChannel* channel) const
{
    // Once its sound has ended, the channel may have gone to another.
    return channel && channel->location() == &transform() && channel->sound() &&
           channel->sound()->_name.hash() == _soundEffectName.name().hash();
}

void SoundEffectEmitter::Restart()
{
    if (_playing)
        _channel = _soundEffectName.Play(transform());
}

void SoundEffectEmitter::OnDrawDebug()
{
    const SoundEffectSystem::Sound* sound = SoundEffectSystem::GetEditorSoundData(_soundEffectName.name());
    if (!sound)
        return;
    const AudioSourceTemplateData* settings = sound->_sourceTemplate ? sound->_sourceTemplate.get()
                                              : sound->_group        ? sound->_group->_defaultSourceTemplate.get()
                                                                     : nullptr;
    if (!settings)
        return;
    const Vec3 centre = transform().TransformPoint(sound->_sourceOffset);
    DebugLines::Sphere(centre, settings->rollOffMinDistance(), Colour::Rgb(0, 1, 0));
    DebugLines::Sphere(centre, settings->rollOffMaxDistance(), Colour::Rgb(1, 0, 0));
}

void ParticleEffectSoundTrigger::Check() const
{
    if (const auto* particles = GetComponent<ParticleSystem>(); particles && !(particles->duration() > 0))
        throw ContentError("the particle system beside it needs a duration above zero");
}

void ParticleEffectSoundTrigger::OnFirstFrame()
{
    _particle = GetComponent<ParticleSystem>();
    if (!_particle)
        return;
    _duration = _particle->duration();
    _emitter = GetComponent<SoundEffectEmitter>();
    StartRoutine(Restarting());
}

Routine ParticleEffectSoundTrigger::Restarting()
{
    // The division below needs a duration above zero.
    if (!(_duration > 0)) {
        Log::Error(*this, "The particle system has no loop to follow");
        co_return;
    }
    while (_particle) {
        const float time = _particle->time();
        // Waits for the next loop boundary: with a loop of 2 seconds and a time of 5, floor(2.5) +
        // 1 is 3, so it waits 6 - 5 = 1 second. The time is read anew in each round, so late
        // wake-ups do not add up.
        co_await Seconds(_duration * (std::floor(time / _duration) + 1) - time);
        if (_emitter)
            _emitter->Restart();
    }
}

}
