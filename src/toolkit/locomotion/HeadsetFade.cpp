/*
 * Blends a tint on the main camera towards a colour and back. Fade and Unfade start the blend
 * through StartFadeOut and StartFadeIn, then schedule one completion event, while OnLateFrame
 * advances the blend. Both run on unscaled time, so a changed time scale does not affect them.
 */
#include "toolkit/locomotion/HeadsetFade.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace qel {

void HeadsetFade::Blink(float seconds)
{
    if (auto* fade = FindComponent<HeadsetFade>(); fade && fade->isActiveAndEnabled()) {
        // A fade of zero seconds is drawn inside the call, so Unfade already starts from full
        // black.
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
    // Stops the earlier completion, so a fade that is interrupted does not report its end during
    // the next one.
    _completion.Stop();
    _completion = StartRoutine(Complete(&completed, seconds));
}

Routine HeadsetFade::Complete(Event<>* completed, float seconds)
{
    co_await UnscaledSeconds(seconds);
    _isTransitioning = false;
    completed->Raise();
}

bool HeadsetFade::Tint(Colour colour, float seconds)
{
    // Starts from the colour now shown, so reversing a half-finished fade does not jump.
    _from = _shown;
    _to = colour;
    _start = Time::unscaledNow();
    _seconds = seconds;
    _isTinting = true;
    OnLateFrame();
    return true;
}

void HeadsetFade::OnLateFrame()
{
    if (!_isTinting)
        return;
    // Zero seconds count as finished, which also avoids dividing by zero.
    const float share = _seconds > 0 ? float(Time::unscaledNow() - _start) / _seconds : 1;
    _shown = Lerp(_from, _to, share);
    if (Camera* camera = Camera::Main())
        camera->tint = _shown;
    _isTinting = share < 1;
}

void HeadsetFade::OnDisable()
{
    // No more late frames come once it is disabled, so the tint is cleared at once.
    if (_isTinting || _to.a > 0)
        Tint(kClear, 0);
}

}
