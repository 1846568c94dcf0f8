#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace qel {

/// Draws each sub-mesh with the material of its number. Spare materials draw the last one again, and the last material
/// serves for spare sub-meshes.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Bounds bounds() const override;
    void Draw(DrawList& list) override;

    std::shared_ptr<Mesh> mesh;
};

}
