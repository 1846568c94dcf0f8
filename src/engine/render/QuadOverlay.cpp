/*
 * Draws a textured quad through the cameras, unless the display takes overlays. While enabled it
 * is listed on the stage twice, as a renderer and as an overlay.
 */
#include "engine/render/QuadOverlay.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"

namespace qel {

void QuadOverlay::Describe(TypeBuilder<QuadOverlay>& type)
{
    type.Base<Renderer>().Field("texture", &QuadOverlay::texture);
}

Bounds QuadOverlay::bounds() const
{
    return Bounds::FromCentre({}, {1, 1, 0}).Transformed(transform().matrix());
}

void QuadOverlay::Draw(DrawList& list)
{
    Graphics& graphics = Graphics::Get();
    // A display that takes overlays shows the picture itself, so adding it to the list as well
    // would draw it twice.
    if (!texture || graphics.display().takesOverlays())
        return;
    properties.SetTexture(Material::kMainTexture, texture);
    list.Add(graphics.quad(), 0, transform().matrix(), &graphics.MaterialFor("Hidden/Overlay"));
}

void QuadOverlay::OnEnable()
{
    Renderer::OnEnable();
    Stage::Get().overlays.Add(*this);
}

void QuadOverlay::OnDisable()
{
    Renderer::OnDisable();
    Stage::Get().overlays.Remove(*this);
}

}
