/*
 * Decides by priority which fade requests reach CameraFade. A timed request records its start,
 * length and priority, and later requests are tested against these through Refuses. An equal
 * priority is enough to replace a fade.
 */
#include "game/effects/FadeSystem.h"

#include "toolkit/comfort/CameraFade.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

// Extends the busy time but not the fade: one of 1 s begun at 10 s is busy until 11.2 s, while
// CancelFade acts only until 11 s.
constexpr float kAfterFade = 0.2f;

}

void FadeSystem::OnCreate()
{
    PlayerRig::SwitchWithSetup(*this);
}

void FadeSystem::OnEnable()
{
    CameraFade::Start(kBlack, 0);
    *_instance = this;
}

void FadeSystem::OnDestroy()
{
    PlayerRig::StopSwitchingWithSetup(*this);
    *_instance = nullptr;
}

bool FadeSystem::isFading() const
{
    return Time::unscaledNow() < _fadeStartTime + _fadeLength + kAfterFade;
}

bool FadeSystem::StartFadeOut(Colour colour, float time, int priority)
{
    if (Refuses(priority))
        return false;
    _currentTargetColour = colour;
    _fadeStartTime = Time::unscaledNow();
    _fadeLength = time;
    _fadePriority = priority;
    ++_acceptedCount;
    CameraFade::Start(colour, time);
    return true;
}

bool FadeSystem::FadeOutInstant(Colour colour, int priority)
{
    if (Refuses(priority))
        return false;
    _currentTargetColour = colour;
    ++_acceptedCount;
    CameraFade::Start(colour, 0);
    return true;
}

void FadeSystem::CancelFade() const
{
    if (Time::unscaledNow() < _fadeStartTime + _fadeLength)
        CameraFade::Start(_currentTargetColour, 0);
}

}
