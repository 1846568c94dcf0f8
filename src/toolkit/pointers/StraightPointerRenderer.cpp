/*
 * Casts along the hand and returns the physical hit as it is, while the beam that is drawn may end
 * sooner, at a canvas.
 */
#include "toolkit/pointers/StraightPointerRenderer.h"

#include "engine/ui/Graphic.h"
#include "toolkit/pointers/DRELK_Pointer.h"
#include "toolkit/pointers/InterfacePointer.h"

namespace qel {

std::optional<RayHit> StraightPointerRenderer::Cast(const DRELK_Pointer& pointer)
{
    std::optional<RayHit> hit = PerformRaycast();
    if (hit)
        ShowBeam(hit->distance, hit->normal, pointer.Accepts(*hit));
    else
        ShowBeam(maximumLength, std::nullopt, false);
    return hit;
}

void StraightPointerRenderer::ShowBeam(float length, std::optional<Vec3> surfaceNormal, bool valid)
{
    const auto* ui = GetComponent<InterfacePointer>();
    // With a wall at 5 m and a hovered graphic at 2 m, the beam is drawn 2 m long and valid only
    // over a control, yet Cast still returns the wall.
    if (const Graphic* graphic = ui ? ui->hoveredGraphic() : nullptr; graphic && ui->hoverDistance() <= length) {
        length = ui->hoverDistance();
        surfaceNormal = -graphic->transform().forward();
        valid = ui->hoveredControl() != nullptr;
    }
    const Ray ray = origin();
    Show(std::array{ray.origin, ray.PointAt(length)}, surfaceNormal, valid);
}

}
