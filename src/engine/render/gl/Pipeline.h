#pragma once

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace qel::gl {

class Pipeline {
public:
    Picture Draw() { return {}; }
    Texture ReadBack(std::span<const DrawnImage>) { return Texture({}); }
    std::optional<float> gpuSeconds() const { return {}; }
    void ForgetReflections() {}
    void WarmUp(const Material&) {}
};

}
