#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace qel {

/// A ray cast that a pointer, a teleporter or the body can be given in place of the plain one.
class CustomRaycaster : public Component {
public:
    static void Describe(TypeBuilder<CustomRaycaster>& type);

    /// Through `custom` if there is one. Otherwise past triggers and the layer "Ignore Raycast".
    static std::optional<RayHit> Raycast(const CustomRaycaster* custom, const Ray& ray, float length = kInfinity);

    LayerMask layersToIgnore = LayerMask::Of(kIgnoreRaycastLayer);
    bool hitsTriggers = false;

    virtual std::optional<RayHit> CustomRaycast(const Ray& ray, float length) const;
    virtual std::optional<RayHit> CustomLinecast(Vec3 start, Vec3 end) const;

protected:
    QueryFilter filter() const;
};

}
