#pragma once

#include "toolkit/pointers/DRELK_BasePointerRenderer.h"

namespace qel {

/// An arc that goes out along the hand and comes down on the floor below, which may be above the player's head.
class DRELK_BezierPointerRenderer final : public DRELK_BasePointerRenderer {
public:
    DRELK_BezierPointerRenderer();

    std::optional<RayHit> Cast(const DRELK_Pointer& pointer) override;
};

}
