#pragma once

#include "engine/math/Curve.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class FadeBehaviour;

/// Fades the headset's view in or out over the clip, or sets its colour along a curve.
struct FadeAsset final : TimelineAssetBase<FadeBehaviour> {
    enum class Direction { In, Out, Curve };

    static void Describe(TypeBuilder<FadeAsset>& type);

    Direction _direction = Direction::In;

    /// Colour to fade to. If using 'In' or 'Out' directions, this should have alpha set to 255.
    Colour _colour;

    /// Colour to fade from if using 'Direction' set to 'Curve'. Usually this will have alpha set to 0.
    Colour _curveStartColour;

    Curve _curve;  ///< Over the clip's progress, 0 to 1.
};

class FadeBehaviour final : public TimelineBehaviour<FadeAsset> {
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame& frame) override;
    void OnBehaviourUpdate(const PlayableFrame& frame) override;
    void OnBehaviourExit(const PlayableFrame&) override;

    void SetCurveColour(float progress) const;

    FadeAsset::Direction _direction = FadeAsset::Direction::In;
    Colour _colour;
    Colour _curveStartColour;
    Curve _curve;
};

}
