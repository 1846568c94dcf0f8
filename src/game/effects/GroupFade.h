#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Renderer;

struct FadeOffRenderers {
    static void Describe(TypeBuilder<FadeOffRenderers>& type);

    Ref<Renderer> _renderer;
    std::string _materialColourTarget;
    Colour _colour;  ///< As it was before the first fade.
};

/// Scales the alpha of several renderers at once.
class GroupFade final : public Component {
public:
    static void Describe(TypeBuilder<GroupFade>& type);

    void Fade(float alpha);

private:
    std::vector<FadeOffRenderers> _fadeTargets;
    bool _isInitialised = false;
};

}
