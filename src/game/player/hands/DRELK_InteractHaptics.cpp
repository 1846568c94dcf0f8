/*
 * Adds a configurable sound to each occasion on which the toolkit gives a haptic pulse, then lets
 * the base class give the pulse.
 */
#include "game/player/hands/DRELK_InteractHaptics.h"

namespace qel {

void DRELK_InteractHaptics::Describe(TypeBuilder<DRELK_InteractHaptics>& type)
{
    using T = DRELK_InteractHaptics;
    type.Base<InteractHaptics>()
        .Field("nearTouchSoundEffectName", &T::nearTouchSoundEffectName)
        .Field("touchSoundEffectName", &T::touchSoundEffectName)
        .Field("grabSoundEffectName", &T::grabSoundEffectName)
        .Field("useSoundEffectName", &T::useSoundEffectName)
        .Field("ungrabSoundEffectName", &T::ungrabSoundEffectName);
}

void DRELK_InteractHaptics::Play(Occasion occasion, Hand hand)
{
    // Indexed by the occasion's number, so the order here has to match the order of the Occasion
    // values.
    const SoundEffect* const sounds[] = {&nearTouchSoundEffectName, &touchSoundEffectName, &grabSoundEffectName,
                                         &useSoundEffectName, &ungrabSoundEffectName};
    sounds[int(occasion)]->Play(objectToAffect->transform());
    InteractHaptics::Play(occasion, hand);
}

}
