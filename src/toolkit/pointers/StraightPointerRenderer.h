#pragma once

#include "toolkit/pointers/DRELK_BasePointerRenderer.h"

namespace qel {

/// A straight beam. It stops at a canvas if an interface pointer is beside it.
class StraightPointerRenderer : public DRELK_BasePointerRenderer {
public:
    std::optional<RayHit> Cast(const DRELK_Pointer& pointer) override;

protected:
    std::optional<RayHit> PerformRaycast()
    {
        return CustomRaycaster::Raycast(customRaycast.get(), origin(), maximumLength);
    }

    /// Draws it so long, or as far as the interface pointer's canvas if that is nearer.
    void ShowBeam(float length, std::optional<Vec3> surfaceNormal, bool valid);
};

}
