#pragma once

#include "engine/render/Material.h"

namespace qel {

/// Shaders to compile ahead of the frame that first needs them.
class ShaderCollection final : public Asset {
public:
    static void Describe(TypeBuilder<ShaderCollection>& type);

    void WarmUp();
    bool isWarmedUp() const { return _warmedUp; }

private:
    std::vector<MaterialPtr> _materials;  ///< Each stands for its shader with its keywords.
    bool _warmedUp = false;
};

}
