/*
 * Works out the acceleration that a sphere of wind and attraction gives at a point in the world.
 * While enabled it is listed in Particles, where ParticleSystem::Move finds it.
 */
#include "engine/particles/ParticleForceField.h"

#include "engine/particles/Particles.h"

namespace qel {

void ParticleForceField::Describe(TypeBuilder<ParticleForceField>& type)
{
    type.Field("radius", &ParticleForceField::_radius)
        .Field("wind", &ParticleForceField::_wind)
        .Field("attraction", &ParticleForceField::_attraction);
}

Vec3 ParticleForceField::AccelerationAt(Vec3 point) const
{
    const Vec3 inwards = transform().position() - point;
    if (LengthSquared(inwards) > _radius * _radius)
        return {};
    // The pull is equally strong at any distance within the radius, and a negative attraction
    // pushes outwards.
    return transform().TransformDirection(_wind) + Normalised(inwards) * _attraction;
}

void ParticleForceField::OnEnable()
{
    Particles::Get().fields.push_back(this);
}

void ParticleForceField::OnDisable()
{
    std::erase(Particles::Get().fields, this);
}

}
