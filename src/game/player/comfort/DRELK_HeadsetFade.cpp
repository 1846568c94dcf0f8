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
    if (FadeSystem::instance())
        FadeSystem::instance()->StartFadeOut(kBlack, blinkTransitionSpeed, 0);
}

void DRELK_HeadsetCollisionFade::EndFade()
{
    if (FadeSystem::instance())
        FadeSystem::instance()->StartFadeIn(blinkTransitionSpeed, 0);
}

}
