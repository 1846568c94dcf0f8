/*
 * Copies a light's intensity into a set of materials in every frame. The first frame saves a clone
 * of each material in a map that all instances share, and the first destruction copies the clones
 * back.
 */
#include "game/effects/lights/HologramLight.h"

#include "engine/render/Material.h"
#include "engine/render/lighting/Light.h"

namespace qel {
namespace {

constexpr PropertyId kIntensity = "_Intensity";

}

void HologramLight::Describe(TypeBuilder<HologramLight>& type)
{
    type.Field("materials", &HologramLight::materials);
}

void HologramLight::OnFirstFrame()
{
    light = GetComponent<Light>();
    if (!*originals)
        *originals = std::make_unique<Originals>();
    // A material already in the map is left alone, since another hologram may have driven it by
    // now and a new clone would save that changed value.
    for (const std::shared_ptr<Material>& material : materials)
        if (material && !(*originals)->contains(material))
            (*originals)->emplace(material, material->Clone());
}

void HologramLight::OnFrame()
{
    if (!light)
        return;
    for (const std::shared_ptr<Material>& material : materials)
        if (material)
            material->SetFloat(kIntensity, light->intensity);
}

void HologramLight::OnDestroy()
{
    if (!*originals)
        return;
    for (const auto& [material, saved] : **originals)
        material->CopyPropertiesFrom(*saved);
    originals->reset();
}

}
