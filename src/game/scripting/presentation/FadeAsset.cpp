/*
 * Drives the screen fade from a timeline clip in one of two ways. In and Out hand the whole fade
 * to the FadeSystem once, at entry, with the clip's duration as its length. Curve starts nothing
 * at entry and instead sets a blended colour in every update.
 */
#include "game/scripting/presentation/FadeAsset.h"

#include "game/effects/FadeSystem.h"
#include "game/scripting/presentation/Progress.h"

namespace qel {

void FadeAsset::Describe(TypeBuilder<FadeAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_direction", &FadeAsset::_direction)
        .Field("_colour", &FadeAsset::_colour)
        .Field("_curveStartColour", &FadeAsset::_curveStartColour)
        .Field("_curve", &FadeAsset::_curve);
}

void FadeBehaviour::OnInitialize()
{
    const FadeAsset& authored = asset();
    _direction = authored._direction;
    _colour = authored._colour;
    _curveStartColour = authored._curveStartColour;
    _curve = authored._curve;
}

void FadeBehaviour::OnBehaviourEnter(const PlayableFrame& frame)
{
    FadeSystem* fades = FadeSystem::instance();
    if (!fades)
        return;
    if (_direction == FadeAsset::Direction::In)
        fades->StartFadeIn(float(frame.duration), 0);
    else if (_direction == FadeAsset::Direction::Out)
        fades->StartFadeOut(_colour, float(frame.duration), 0);
}

void FadeBehaviour::OnBehaviourUpdate(const PlayableFrame& frame)
{
    if (_direction == FadeAsset::Direction::Curve)
        SetCurveColour(Progress(frame));
}

void FadeBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    // The last update may fall short of the clip's end, so Curve sets the colour for progress 1
    // here. The other directions cancel their fade.
    if (_direction == FadeAsset::Direction::Curve)
        SetCurveColour(1);
    else if (FadeSystem* fades = FadeSystem::instance())
        fades->CancelFade();
}

void FadeBehaviour::SetCurveColour(float progress) const
{
    const float share = _curve.Evaluate(progress);
    const Colour from = _curveStartColour;
    const Colour to = _colour;
    // Alpha is blended like the other channels. A channel going from 0.2 to 1.0 at a share of 0.5
    // becomes 0.2 + 0.8 * 0.5 = 0.6.
    const Colour colour{from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
                        from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
    if (FadeSystem* fades = FadeSystem::instance())
        fades->FadeOutInstant(colour, 0);
}

}
