/*
 * Registers the three particle component types, adds the Particles service to the engine and has
 * its Update run in the simulation phase.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/particles/ParticleForceField.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/Particles.h"

namespace qel {

void InstallParticles(Engine& engine)
{
    Types::Get().Add<ParticleSystem, ParticleRenderer, ParticleForceField>();

    Particles& particles = engine.AddService<Particles>();
    engine.during(Phase::Simulation).Add([&particles] { particles.Update(); });
}

}
