#pragma once

#include "engine/physics/Cloth.h"

namespace qel {

/// Lets what is in its trigger push the cloth beside it: two spheres and one capsule at most.
class ClothInteraction final : public Component {
public:
    void OnFirstFrame() override;
    void OnTriggerStay(Collider& collider) override;
    void OnTriggerExit(Collider& collider) override;

private:
    void WriteBack() const { a->spheres.assign(colliders.begin(), colliders.end()); }

    Ref<Cloth> a;
    std::array<Cloth::SpherePair, 1> colliders;
    float tempRadiusA = 0;
    float tempRadiusB = 0;
};

}
