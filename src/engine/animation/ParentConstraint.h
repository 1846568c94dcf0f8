#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Carries its object along with other transforms as if it were their child, but without taking their scale.
/// Each source counts in proportion to its weight. While none has any, the object is free.
class ParentConstraint final : public Component {
public:
    static void Describe(TypeBuilder<ParentConstraint>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// The object keeps the offset that it has from the source now.
    void AddSource(Transform& source, float weight = 1);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct Source {
        static void Describe(TypeBuilder<Source>& type);

        Ref<Transform> transform;
        float weight = 1;
        Pose offset;
    };

    Pose OffsetFrom(const Transform& source) const { return Inverse(source.pose()) * transform().pose(); }

    std::vector<Source> _sources;
};

}
