#pragma once

#include "engine/scene/Component.h"

namespace qel {

class PostProfile;

/// Puts a profile into force, everywhere or within a box.
class PostVolume : public Component {
public:
    static void Describe(TypeBuilder<PostVolume>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// In 0..1.
    float WeightAt(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<PostProfile> profile;
    float weight = 1;
    float priority = 0;        ///< A higher one is applied later.
    std::optional<Vec3> size;  ///< Of its box. Without one it is global.
    float blendDistance = 0;   ///< How far outside the box it fades away.
};

}
