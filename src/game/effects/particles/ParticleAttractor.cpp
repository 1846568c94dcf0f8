/*
 * Moves every live particle of one system a step closer to this object each late frame. The
 * particles are copied out into a buffer, changed there and written back.
 */
#include "game/effects/particles/ParticleAttractor.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"

namespace qel {

void ParticleAttractor::Describe(TypeBuilder<ParticleAttractor>& type)
{
    using T = ParticleAttractor;
    type.Field("pSys", &T::pSys)
        .Field("attraction", &T::attraction)
        .Field("worldSpaceParticles", &T::worldSpaceParticles);
}

void ParticleAttractor::OnFirstFrame()
{
    if (const Object* found = FindObject("Particle System Test"))
        pSys = found->GetComponent<ParticleSystem>();
}

void ParticleAttractor::OnLateFrame()
{
    if (!pSys)
        return;
    // The buffer only grows, so it is not allocated anew each frame.
    if (m_Particles.size() < size_t(pSys->maxParticles()))
        m_Particles.resize(size_t(pSys->maxParticles()));
    const int count = pSys->GetParticles(m_Particles);

    Vec3 target = transform().position();
    // Local particles are measured from their system: an attractor at x = 5 and a system at x = 2
    // give a target of 3.
    if (!worldSpaceParticles)
        target -= pSys->transform().position();
    const float reach = Time::delta() * attraction;
    for (Particle& particle : std::span(m_Particles).first(size_t(count)))
        particle.position = MoveTowards(particle.position, target, reach);
    pSys->SetParticles(std::span(m_Particles).first(size_t(count)));
}

}
