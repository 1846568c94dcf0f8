/*
 * Sends a pulse to both hands in each update, with its strength read from the curve at the clip's
 * progress.
 */
#include "game/scripting/presentation/HapticsAsset.h"

#include "engine/system/Time.h"
#include "game/scripting/presentation/Progress.h"
#include "toolkit/rig/Haptics.h"

namespace qel {

void HapticsAsset::Describe(TypeBuilder<HapticsAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_pulseInterval", &HapticsAsset::_pulseInterval)
        .Field("_strengthCurve", &HapticsAsset::_strengthCurve);
}

void HapticsBehaviour::OnInitialize()
{
    _pulseInterval = asset()._pulseInterval;
    _strengthCurve = asset()._strengthCurve;
}

void HapticsBehaviour::OnBehaviourUpdate(const PlayableFrame& frame)
{
    // Updates can still arrive while the time scale is zero, and without this return the
    // controllers would go on vibrating in a halted game.
    if (Time::scale() <= 0)
        return;
    const float strength = _strengthCurve.Evaluate(Progress(frame));
    Haptics::Pulse(Hand::Left, strength);
    Haptics::Pulse(Hand::Right, strength);
}

}
