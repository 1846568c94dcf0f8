#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Accelerates the particles of every system within a sphere.
class ParticleForceField final : public Component {
public:
    static void Describe(TypeBuilder<ParticleForceField>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// Both are in the world.
    Vec3 AccelerationAt(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _radius = 1;      ///< Metres, whatever its scale.
    Vec3 _wind;             ///< Metres per second squared, along its own axes.
    float _attraction = 0;  ///< The same, towards its centre.
};

}
