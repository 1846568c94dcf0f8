#pragma once

#include "game/audio/SoundEffect.h"
#include "toolkit/grab/InteractHaptics.h"

namespace qel {

/// Plays a sound at the object before each of its pulses.
class DRELK_InteractHaptics final : public InteractHaptics {
public:
    static void Describe(TypeBuilder<DRELK_InteractHaptics>& type);

private:
    void Play(Occasion occasion, Hand hand) override;

    SoundEffect nearTouchSoundEffectName;
    SoundEffect touchSoundEffectName;
    SoundEffect grabSoundEffectName;
    SoundEffect useSoundEffectName;
    SoundEffect ungrabSoundEffectName;
};

}
