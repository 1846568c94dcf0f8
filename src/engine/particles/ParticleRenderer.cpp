/*
 * Turns the live particles of the neighbouring ParticleSystem into one mesh of squares, rebuilt at
 * each draw. Draw has SortFrom fill _sorted with world positions, the farthest first, and then
 * writes the squares in that order. _sorted holds indices into the system's particles, so these
 * must not change between the sort and the building of the mesh.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace qel {
namespace {

void AddSquare(Geometry& geometry, const Pose& pose, float size, Vec4 colour)
{
    const auto first = uint32_t(geometry.vertices.size());
    // The uv also gives the corner's place: less 0.5 and times a size of 0.2, it lies 0.1 to
    // either side of the centre.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
        geometry.vertices.push_back({pose * Vec3((uv - 0.5f) * size, 0), pose.rotation * -kForward,
                                     Vec4(pose.rotation * kRight, -1), uv, colour});
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3})
        geometry.indices.push_back(first + corner);
}

}

void ParticleRenderer::Check() const
{
    if (!GetComponent<ParticleSystem>())
        throw ContentError("this needs a ParticleSystem beside it");
}

void ParticleRenderer::OnCreate()
{
    Renderer::OnCreate();
    _system = GetComponent<ParticleSystem>();
    if (!sharedMaterial())
        setSharedMaterial(Material::Create("Qel/Particle"));
}

Bounds ParticleRenderer::bounds() const
{
    if (!_system || _system->particleCount() == 0)
        return {};

    Bounds centres;
    float largest = 0;
    for (const Particle& particle : _system->particles()) {
        centres.Encapsulate(particle.position);
        largest = std::max(largest, _system->SizeOf(particle));
    }
    centres = centres.Transformed(_system->toWorld());
    // So far the box holds only the centres. A square standing on its corner reaches half its
    // diagonal to each side, so the full extent grows by the whole diagonal, about 0.14 for a size
    // of 0.1.
    return Bounds::FromCentre(centres.centre(), centres.size() + largest * std::numbers::sqrt2_v<float>);
}

void ParticleRenderer::SortFrom(Vec3 viewer)
{
    const Mat4 toWorld = _system->toWorld();
    const std::span<const Particle> particles = _system->particles();
    _sorted.clear();
    // Places that are not finite are left out, as a NaN distance would break the ordering that the
    // sort relies on.
    for (size_t i = 0; i < particles.size(); ++i)
        if (const Vec3 position = toWorld * Vec4(particles[i].position, 1); IsFinite(position))
            _sorted.push_back({position, LengthSquared(position - viewer), i});
    // The index settles ties, so particles at equal distances do not swap places between draws.
    std::ranges::sort(_sorted, {},
                      [](const Placed& placed) { return std::pair(-placed.distanceSquared, placed.index); });
}

void ParticleRenderer::Draw(DrawList& list)
{
    const Vec3 viewer = list.viewpoint().position;
    SortFrom(viewer);
    if (!_mesh)
        _mesh = std::make_shared<Mesh>();

    // They face the head's place and stay upright, so that they neither turn nor roll as the player looks about.
    _mesh->Edit([&](Geometry& geometry) {
        geometry.vertices.clear();
        geometry.indices.clear();
        for (const Placed& placed : _sorted) {
            const Particle& particle = _system->particles()[placed.index];
            const Quat facing = LookRotation(placed.position - viewer) * AngleAxis(-particle.rotation, kForward);
            AddSquare(geometry, {placed.position, facing}, _system->SizeOf(particle),
                      _system->ColourOf(particle).linear());
        }
    });
    // The vertices are already in the world, hence the identity matrix.
    list.Add(_mesh, 0, Mat4(1), sharedMaterial().get());
}

}
