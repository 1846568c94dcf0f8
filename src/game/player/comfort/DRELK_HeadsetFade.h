#pragma once

#include "toolkit/comfort/HeadsetFade.h"
#include "toolkit/locomotion/HeadsetCollision.h"

namespace qel {

/// The toolkit's fades go through the game's fade system, and give way to the game's own.
class DRELK_HeadsetFade final : public HeadsetFade {
    bool StartFadeOut(Colour colour, float seconds) override;
    bool StartFadeIn(float seconds) override;
};

/// Fades to black through the game's fade system, whatever colour it was given. It lifts only its own dark: a fade
/// asked for while the head was inside, such as a level load's, is left to whoever asked for it.
class DRELK_HeadsetCollisionFade final : public HeadsetCollisionFade {
    void StartFade() override;
    void EndFade() override;

    uint64_t _ownFade = 0;  ///< The fade system's count of requests once it had taken this one, or 0 for none.
};

}
