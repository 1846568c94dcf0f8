#pragma once

#include "engine/render/Renderer.h"

namespace qel {

class Mesh;
class ParticleSystem;

/// Draws the particles of the system beside it as squares that face the camera, the farthest first.
/// Their colours reach the material as vertex colours. Without a material they are soft round spots.
class ParticleRenderer final : public Renderer {
public:
    ParticleRenderer() { castsShadows = false; }

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

    void Check() const override;
    void OnCreate() override;

private:
    struct Placed {
        Vec3 position;  ///< In the world.
        float distanceSquared;
        size_t index;
    };

    void SortFrom(Vec3 viewer);

    Ref<ParticleSystem> _system;
    std::shared_ptr<Mesh> _mesh;
    std::vector<Placed> _sorted;
};

}
