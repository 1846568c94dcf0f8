/*
 * Moves a screen colour toward a target and passes it to a FadeController, which writes it to a
 * material. The static Start forwards to the current instance and does nothing without one.
 * StartFade sets up the change, and OnFrame then advances it and shows the result.
 */
#include "game/effects/WAVE_ScreenFade.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace qel {
namespace {

constexpr PropertyId _fadeMaterialColorID = "fadeColor";

}

void FadeController::SetFadeColour(Colour colour)
{
    // Looked up on first use, and again on later calls for as long as there is no renderer.
    if (!_renderer) {
        _renderer = GetComponent<Renderer>();
        _fadeMaterial = _renderer ? _renderer->material() : nullptr;
    }
    if (!_fadeMaterial)
        return Log::Error(*this, "FadeController needs a renderer with a material");

    Log::Info("{0} set material{1} with alpha value {2} to shader ID {3}.", name(), _fadeMaterial->name(), colour.a,
              _fadeMaterialColorID.hash);
    _fadeMaterial->SetColour(_fadeMaterialColorID, colour);
    // A fully clear colour switches the quad off, so it is not drawn at all.
    _renderer->setEnabled(colour.a > 0);
}

void WAVE_ScreenFade::OnCreate()
{
    *instance = this;
    _fadeController = FindComponent<FadeController>();
}

void WAVE_ScreenFade::Start(Colour colour, float duration)
{
    if (*instance)
        (*instance)->StartFade(colour, duration);
}

void WAVE_ScreenFade::StartFade(Colour colour, float duration)
{
    targetColor = colour;
    if (duration > 0) {
        startColor = currentColor;
        deltaColor = colour + currentColor * -1;
        fadeLength = duration;
    } else {
        currentColor = colour;
        fadeTimer = fadeLength = 0;
    }
    Show();
}

void WAVE_ScreenFade::OnFrame()
{
    // A fade that is replaced by one shorter than has already passed ends here too.
    fadeTimer += Time::unscaledDelta();
    if (fadeLength > fadeTimer) {
        // Measured from the start colour and not added up frame by frame: 0.5 s into a fade of 2
        // s, a quarter of deltaColor is added.
        currentColor = startColor + deltaColor * (fadeTimer / fadeLength);
    } else {
        currentColor = targetColor;
        deltaColor = kClear;
        fadeTimer = fadeLength = 0;
    }
    Show();
}

void WAVE_ScreenFade::Show() const
{
    if (_fadeController)
        _fadeController->SetFadeColour(currentColor);
}

}
