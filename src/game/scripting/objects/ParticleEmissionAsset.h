#pragma once

#include "game/scripting/ObjectEntry.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class ParticleEmissionBehaviour;

/// Has particle systems emit for as long as it lasts. Both starting and stopping activate their objects.
/// Any jump of its director stops them, until its next update.
struct ParticleEmissionAsset final : TimelineAssetBase<ParticleEmissionBehaviour> {
    static void Describe(TypeBuilder<ParticleEmissionAsset>& type);

    bool _includeChildren = false;
    std::vector<ObjectEntry> _particleSystem;
};

class ParticleEmissionBehaviour final : public TimelineBehaviour<ParticleEmissionAsset> {
    void OnInitialize() override { _particleSystem = ResolveObjects(asset()._particleSystem, director()); }
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourUpdate(const PlayableFrame& frame) override;
    void OnBehaviourExit(const PlayableFrame&) override { SetEmission(false); }
    void OnJumped(double sourceTime, double targetTime) override;

    void SetEmission(bool enabled) const;

    std::vector<Ref<Object>> _particleSystem;
    bool _entered = false;  ///< Only a jump clears it.
};

}
