#pragma once

#include "engine/scene/Component.h"

namespace qel {

class QuadOverlay;

/// Hides the overlay on its object, which the headset's compositor draws over everything, while the pause menu shows.
class BraskHUD final : public Component {
public:
    static void Describe(TypeBuilder<BraskHUD>&) {}

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<QuadOverlay> _overlay;
};

}
