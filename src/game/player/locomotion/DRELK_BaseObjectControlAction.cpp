#include "game/player/locomotion/DRELK_BaseObjectControlAction.h"

#include "game/effects/FadeSystem.h"

namespace qel {
namespace {

constexpr int kBlinkPriority = -2;

}

void DRELK_BaseObjectControlAction::Blink(float speed)
{
    // The cut has the release's priority. Were it accepted and the release refused, the view would stay black.
    if (speed > 0 && FadeSystem::instance() && FadeSystem::instance()->FadeOutInstant(kBlack, kBlinkPriority))
        ReleaseBlink(speed);
}

void DRELK_BaseObjectControlAction::ReleaseBlink(float speed)
{
    if (FadeSystem::instance())
        FadeSystem::instance()->StartFadeIn(speed, kBlinkPriority);
}

}
