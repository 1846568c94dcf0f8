/*
 * Describes and validates the highlight settings, and gives access to the game-wide set. Times
 * that must not be zero or negative go through one shared check, which throws a ContentError
 * naming the field. GameWide reads the settings from the global manager, and callers must be ready
 * for null.
 */
#include "game/interaction/highlight/VRInteractionSettings.h"

#include "game/core/GlobalsManager.h"

namespace qel {
namespace {

void RequirePositive(float seconds, std::string_view field)
{
    if (seconds <= 0)
        throw ContentError(fmt::format("\"{}\" must be positive", field));
}

}

void VRInteractionSettings::InteractionTypeDef::Describe(TypeBuilder<InteractionTypeDef>& type)
{
    using T = InteractionTypeDef;
    type.Field("_enable", &T::_enable)
        .Field("_max", &T::_max)
        .Field("_min", &T::_min)
        .Field("_customCurve", &T::_customCurve)
        .Field("_pulseAnimationCurve", &T::_pulseAnimationCurve)
        .Field("_pulseAnimationCurveLength", &T::_pulseAnimationCurveLength);
}

void VRInteractionSettings::InteractionTypeDef::Check() const
{
    // The length matters only with a custom curve. Without one, its default of 0 is accepted.
    if (_customCurve)
        RequirePositive(_pulseAnimationCurveLength, "_pulseAnimationCurveLength");
}

void VRInteractionSettings::Describe(TypeBuilder<VRInteractionSettings>& type)
{
    using T = VRInteractionSettings;
    type.Field("_fadeInTime", &T::_fadeInTime)
        .Field("_fadeOutTime", &T::_fadeOutTime)
        .Field("_pulseAnimationCurve", &T::_pulseAnimationCurve)
        .Field("_pulseAnimationCurveLength", &T::_pulseAnimationCurveLength)
        .Field("_nearTouch", &T::_nearTouch)
        .Field("_touch", &T::_touch)
        .Field("_grab", &T::_grab)
        .Field("_pickedUp", &T::_pickedUp)
        .Field("_use", &T::_use)
        .Field("_pointer", &T::_pointer)
        .Field("_customHighlightLowerThreshhold", &T::_customHighlightLowerThreshhold)
        .Field("_customHightlightUpperThreshhold", &T::_customHightlightUpperThreshhold);
}

void VRInteractionSettings::Check() const
{
    // These three default to 0, so settings that leave one out fail here.
    RequirePositive(_fadeInTime, "_fadeInTime");
    RequirePositive(_fadeOutTime, "_fadeOutTime");
    RequirePositive(_pulseAnimationCurveLength, "_pulseAnimationCurveLength");
}

const VRInteractionSettings* VRInteractionSettings::GameWide()
{
    const GlobalsManager* globals = GlobalsManager::GetInstance();
    // The pointer leads into the manager's own settings, so the caller does not own it and should
    // not keep it beyond the manager's life. CustomHighlight asks anew at each highlight.
    return globals ? &globals->vrInteractionSettings() : nullptr;
}

}
