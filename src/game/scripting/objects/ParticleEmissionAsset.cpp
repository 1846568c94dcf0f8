/*
 * Switches particle systems on when the clip begins and off when it ends or its director jumps.
 * The enter and update handlers share _entered, so a clip still running after a jump starts again
 * at its next update.
 */
#include "game/scripting/objects/ParticleEmissionAsset.h"

#include "engine/particles/ParticleSystem.h"

namespace qel {

void ParticleEmissionAsset::Describe(TypeBuilder<ParticleEmissionAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_includeChildren", &ParticleEmissionAsset::_includeChildren)
        .Field("_particleSystem", &ParticleEmissionAsset::_particleSystem);
}

void ParticleEmissionBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    _entered = true;
    SetEmission(true);
}

void ParticleEmissionBehaviour::OnBehaviourUpdate(const PlayableFrame& frame)
{
    if (!_entered)
        OnBehaviourEnter(frame);
}

void ParticleEmissionBehaviour::OnJumped(double sourceTime, double targetTime)
{
    TimelineBehaviour::OnJumped(sourceTime, targetTime);
    // Clearing the flag in the same step means a second jump before the next update changes
    // nothing, and so does a jump before the first enter.
    if (std::exchange(_entered, false))
        SetEmission(false);
}

void ParticleEmissionBehaviour::SetEmission(bool enabled) const
{
    const auto set = [&](ParticleSystem& system) { system.setEmissionEnabled(enabled); };
    for (const Ref<Object>& object : _particleSystem) {
        if (!object)
            continue;
        object->SetActive(true);
        if (asset()._includeChildren)
            object->ForEachInChildren<ParticleSystem>(set);
        else if (auto* system = object->GetComponent<ParticleSystem>())
            set(*system);
    }
}

}
