#pragma once

#include "toolkit/pointers/StraightPointerRenderer.h"

namespace qel {

class InterfacePointer;

/// The straight beam, whose cast the aim highlighting can ask for too.
class VaskStraightPointerRenderer final : public StraightPointerRenderer {
public:
    using StraightPointerRenderer::PerformRaycast;
};

/// The beam for menus. It is drawn with them, over the world, and ends only on a control.
class VaskUIPointerRenderer final : public StraightPointerRenderer {
public:
    std::optional<RayHit> Cast(const DRELK_Pointer& pointer) override;

private:
    void CreateVisuals(Object& parent) override;

    Ref<InterfacePointer> _uiPointer;
};

}
