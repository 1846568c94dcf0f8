#pragma once

#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class ParticleSystem;

/// Plays a sound while the player's head is within range, checking a few times a second. It stops a little further
/// out than it starts, so that it does not flutter at the edge.
class SoundEffectEmitter final : public Component {
public:
    static constexpr float WAIT_TIME = 0.3f;   ///< Seconds between checks.
    static constexpr float HYSTERESIS = 0.1f;  ///< Of the squared range.

    static void Describe(TypeBuilder<SoundEffectEmitter>& type);

    /// While it plays: the sound again, on top of what may still ring.
    void Restart();

    /// One check of the head's distance.
    void UpdateDistance();

    bool isPlaying() const { return _playing; }

    void Check() const override { _soundEffectName.Check(); }
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override { Exit(); }
    void OnDestroy() override { Exit(); }
    void OnDrawDebug() override;

private:
    Routine Checking();
    void Exit();
    bool Owns(const SoundChannel* channel) const;

    SoundEffect _soundEffectName;
    float _maxDistance = 10;  ///< Metres.

    bool _playing = false;
    Ref<SoundChannel> _channel;
    Ref<Transform> _headset;
    bool _exit = false;
    RoutineHandle _checking;
    bool _started = false;  ///< Its first frame has passed.
};

/// Plays the emitter beside it again at each loop of the particle system beside it.
class ParticleEffectSoundTrigger final : public Component {
public:
    static void Describe(TypeBuilder<ParticleEffectSoundTrigger>&) {}

    void Check() const override;
    void OnFirstFrame() override;

private:
    Routine Restarting();

    Ref<ParticleSystem> _particle;
    float _duration = 0;  ///< Seconds of one loop of the particles.
    Ref<SoundEffectEmitter> _emitter;
};

}
