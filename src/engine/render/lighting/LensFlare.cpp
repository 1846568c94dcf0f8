/*
 * Draws a glare as a quad that is turned along the line of sight and scaled with its distance, so
 * that it looks equally large from near and far. Its settings reach the shader as properties,
 * which are set afresh at each draw.
 */
#include "engine/render/lighting/LensFlare.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace qel {

void LensFlare::Describe(TypeBuilder<LensFlare>& type)
{
    type.Base<Renderer>()
        .Field("brightness", &LensFlare::brightness)
        .Field("colour", &LensFlare::colour)
        .Field("size", &LensFlare::size)
        .Field("sourceRadius", &LensFlare::sourceRadius);
}

Bounds LensFlare::bounds() const
{
    // The box holds the lamp and not the much wider glare.
    return Bounds::FromCentre(transform().position(), Vec3(sourceRadius * 2));
}

void LensFlare::Draw(DrawList& list)
{
    if (brightness <= 0)
        return;
    properties.SetColour(Material::kColour, colour);
    properties.SetFloat("_Brightness", brightness);
    properties.SetFloat("_SourceRadius", sourceRadius);

    Graphics& graphics = Graphics::Get();
    const Vec3 away = transform().position() - list.viewpoint().position;
    // With a size of 0.5, a flare 10 away is scaled by 5, and one 20 away by 10.
    const Mat4 facing = ComposeMatrix(transform().position(), LookRotation(away), Vec3(size * Length(away)));
    list.Add(graphics.quad(), 0, facing,
             sharedMaterial() ? sharedMaterial().get() : &graphics.MaterialFor("Qel/Lens Flare"));
}

}
