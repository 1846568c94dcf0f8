#pragma once

#include "engine/scene/Component.h"

namespace qel {

class ParticleSystem;

/// Deactivates a spent effect once its systems have had no particles for a while.
class DisableObjectWhenNoParticles final : public Component {
public:
    static void Describe(TypeBuilder<DisableObjectWhenNoParticles>& type);

    bool _includeChildren = false;
    float _disableTime = 5;  ///< Seconds.

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<Ref<ParticleSystem>> _particleSystem;
    float _timer = 0;
};

}
