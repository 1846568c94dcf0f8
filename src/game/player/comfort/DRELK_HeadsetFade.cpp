/*
 * Passes the toolkit's fades on to the game's fade system, and reports failure when there is none.
 */
#include "game/player/comfort/DRELK_HeadsetFade.h"

#include "game/effects/FadeSystem.h"

namespace qel {
namespace {

constexpr int kToolkitPriority = -1;

}

bool DRELK_HeadsetFade::StartFadeOut(Colour colour, float seconds)
{
    return FadeSystem::instance() && FadeSystem::instance()->StartFadeOut(colour, seconds, kToolkitPriority);
}

bool DRELK_HeadsetFade::StartFadeIn(float seconds)
{
    return FadeSystem::instance() && FadeSystem::instance()->StartFadeIn(seconds, kToolkitPriority);
}

void DRELK_HeadsetCollisionFade::StartFade()
{
    FadeSystem* fades = FadeSystem::instance();
    _ownFade = fades && fades->StartFadeOut(kBlack, blinkTransitionSpeed, 0) ? fades->acceptedCount() : 0;
}

void DRELK_HeadsetCollisionFade::EndFade()
{
    FadeSystem* fades = FadeSystem::instance();
    // If this fade was request 7 and a level load has since made request 8, the counts differ and
    // the dark stays.
    if (const uint64_t own = std::exchange(_ownFade, 0); fades && own != 0 && own == fades->acceptedCount())
        fades->StartFadeIn(blinkTransitionSpeed, 0);
}

}
