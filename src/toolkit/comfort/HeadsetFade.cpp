/*
 * Runs fades of the view and reports their start and end through events. Fade and Unfade leave the
 * drawing to StartFadeOut and StartFadeIn, then Schedule starts a routine that raises the
 * completion event after the given real time.
 */
#include "toolkit/comfort/HeadsetFade.h"

#include "engine/scene/Scenes.h"
#include "toolkit/comfort/CameraFade.h"

namespace qel {

void HeadsetFade::Blink(float seconds)
{
    if (auto* fade = FindComponent<HeadsetFade>(); fade && fade->isActiveAndEnabled()) {
        fade->Fade(kBlack, 0);
        fade->Unfade(seconds);
    }
}

void HeadsetFade::Fade(Colour colour, float seconds)
{
    if (!StartFadeOut(colour, seconds))
        return;
    _isTransitioning = _isFaded = true;
    fadeStarted.Raise();
    Schedule(fadeCompleted, seconds);
}

void HeadsetFade::Unfade(float seconds)
{
    // The flag is cleared as it is tested, so a second Unfade in a row does nothing.
    if (!std::exchange(_isFaded, false))
        return;
    _isTransitioning = true;
    if (!StartFadeIn(seconds))
        return;
    unfadeStarted.Raise();
    Schedule(unfadeCompleted, seconds);
}

void HeadsetFade::Schedule(Event<>& completed, float seconds)
{
    // A fade that is overtaken by another must not report its completion or clear the transition
    // flag of the new one.
    _completion.Stop();
    _completion = StartRoutine(Complete(&completed, seconds));
}

Routine HeadsetFade::Complete(Event<>* completed, float seconds)
{
    co_await UnscaledSeconds(seconds);
    _isTransitioning = false;
    completed->Raise();
}

bool HeadsetFade::StartFadeOut(Colour colour, float seconds)
{
    CameraFade::Start(colour, seconds);
    return true;
}

bool HeadsetFade::StartFadeIn(float seconds)
{
    CameraFade::Start(kClear, seconds);
    return true;
}

}
