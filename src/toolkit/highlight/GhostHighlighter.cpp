/*
 * Swaps the materials of the target's mesh renderers for one shared ghost, and tints each through
 * its own properties so that the shared material stays unchanged. Initialise has to come first,
 * because it sets the target that the rest dereferences.
 */
#include "toolkit/highlight/GhostHighlighter.h"

#include "engine/data/Assets.h"
#include "engine/render/MeshRenderer.h"

namespace qel {

void GhostHighlighter::Initialise(std::optional<Colour>, Object* object, const Options&)
{
    objectToAffect = object ? object : &this->object();
    ResetHighlighter();
}

void GhostHighlighter::ResetHighlighter()
{
    const MaterialPtr ghost = Assets::Load<Material>("common/materials/Ghost");
    objectToAffect->ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.setSharedMaterials({ghost});
        renderer.castsShadows = false;
    });
}

void GhostHighlighter::Paint(Colour colour) const
{
    objectToAffect->ForEachInChildren<MeshRenderer>(
        [&](MeshRenderer& renderer) { renderer.properties.SetColour(Material::kColour, colour); });
}

}
