#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/system/Roster.h"

namespace qel {

class ParticleForceField;

/// Simulates the systems that are playing or still have particles. Only this folder talks to it.
class Particles : public Service<Particles> {
public:
    void Update()
    {
        if (Time::delta() > 0)
            alive.ForEach([](ParticleSystem& system) { system.Simulate(Time::delta()); });
    }

    Roster<ParticleSystem> alive;
    std::vector<const ParticleForceField*> fields;
};

}
