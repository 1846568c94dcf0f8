#pragma once

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace qel {

class ParticleSystem;

/// Pulls the particles of "Particle System Test" toward itself.
class ParticleAttractor final : public Component {
public:
    static void Describe(TypeBuilder<ParticleAttractor>& type);

    Ref<ParticleSystem> pSys;
    float attraction = 2;  ///< Metres per second.
    bool worldSpaceParticles = false;

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    std::vector<Particle> m_Particles;
};

}
