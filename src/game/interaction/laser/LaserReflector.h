/*
 * Declares a laser listener that keeps no list of beams, only whether one hit it in this frame and
 * in the last.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"
#include "game/interaction/laser/ILaserHit.h"

namespace qel {

/// A mirror: the beam that hits it goes on in the reflected direction.
class LaserReflector final : public Component, public ILaserHit {
public:
    static void Describe(TypeBuilder<LaserReflector>& type);

    void OnLaserHit(LaserBeam& beam, Vec3 point, Vec3 direction, Vec3 normal, Colour colour, int bouncesLeft) override;

    void OnLateFrame() override;
    void OnDisable() override { SoundEffect::StopLoop(_reflectorLoopChannel); }

private:
    SoundEffect _lensActiveLoopSoundName;
    SoundEffect _lensBeginActiveSoundName;
    SoundEffect _lensEndActiveSoundName;

    Ref<SoundChannel> _reflectorLoopChannel;
    // Set by a hit and cleared at the end of the frame, after its value has moved to
    // `_previousSeen`.
    bool _seen = false;
    bool _previousSeen = false;
};

}
