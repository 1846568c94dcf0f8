#pragma once

#include "engine/math/Plane.h"
#include "engine/scene/Component.h"

namespace qel {

/// A rectangle in its object's x and y, as of a door. While it is closed, what lies wholly behind it is not drawn.
class OcclusionPortal : public Component {
public:
    static void Describe(TypeBuilder<OcclusionPortal>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// As planes that face inwards.
    std::array<Plane, 5> SpaceHiddenFrom(Vec3 eye) const;

    void OnEnable() override;
    void OnDisable() override;

    bool isOpen = true;
    Vec2 size{1};
};

}
