#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Renderer;

/// Lets one renderer drive the per-renderer values of others: each frame, every target takes its source's block.
class MaterialInstanceAssign final : public Component {
public:
    struct MaterialTargetDef {
        static void Describe(TypeBuilder<MaterialTargetDef>& type);

        Ref<Renderer> targetRenderer;
        int targetMaterialIndex = 0;  ///< Unused: the whole block is copied.
    };

    struct MaterialDef {
        static void Describe(TypeBuilder<MaterialDef>& type);

        Ref<Renderer> sourceRenderer;
        int sourceMaterialIndex = 0;  ///< Unused: the whole block is copied.
        std::vector<MaterialTargetDef> target;
    };

    static void Describe(TypeBuilder<MaterialInstanceAssign>& type);

    std::vector<MaterialDef> _material;

    /// Late, so that a source that was animated this frame shows on its targets in the same picture.
    void OnLateFrame() override;
};

}
