#pragma once

#include "engine/data/Describe.h"
#include "engine/math/Colour.h"
#include "engine/math/Curve.h"

namespace qel {

/// How everything that the player can handle is highlighted. Times are in seconds.
struct VRInteractionSettings {
    /// The highlight of one kind of interaction: a pulse between two colours.
    struct InteractionTypeDef {
        static void Describe(TypeBuilder<InteractionTypeDef>& type);
        void Check() const;

        bool _enable = false;
        Colour _max;  ///< Where the curve is 1.
        Colour _min;
        bool _customCurve = false;  ///< The two below hold over the game's.
        Curve _pulseAnimationCurve;
        float _pulseAnimationCurveLength = 0;
    };

    static void Describe(TypeBuilder<VRInteractionSettings>& type);
    void Check() const;

    /// The global manager's. Null while there is none.
    static const VRInteractionSettings* GameWide();

    float _fadeInTime = 0;
    float _fadeOutTime = 0;
    Curve _pulseAnimationCurve;
    float _pulseAnimationCurveLength = 0;

    InteractionTypeDef _nearTouch;
    InteractionTypeDef _touch;
    InteractionTypeDef _grab;      ///< Held in its place, as a lever is.
    InteractionTypeDef _pickedUp;  ///< Carried by the hand.
    InteractionTypeDef _use;
    InteractionTypeDef _pointer;

    float _customHighlightLowerThreshhold = 0;
    float _customHightlightUpperThreshhold = 0;
};

}
