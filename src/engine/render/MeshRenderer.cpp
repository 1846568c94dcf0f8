/*
 * Draws a mesh at its object's transform, one entry in the list for each pair of sub-mesh and
 * material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace qel {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::bounds() const
{
    return mesh ? mesh->bounds().Transformed(transform().matrix()) : Bounds();
}

void MeshRenderer::Draw(DrawList& list)
{
    const std::span<const MaterialPtr> all = sharedMaterials();
    const size_t pieces = mesh ? mesh->subMeshes().size() : 0;
    // Two sub-meshes with three materials give the pairs 0-0, 1-1 and 1-2. Without pieces, pieces
    // - 1 would wrap round.
    for (size_t i = 0; pieces > 0 && i < std::max(pieces, all.size()); ++i)
        list.Add(mesh, std::min(i, pieces - 1), transform().matrix(),
                 all.empty() ? nullptr : all[std::min(i, all.size() - 1)].get());
}

}
