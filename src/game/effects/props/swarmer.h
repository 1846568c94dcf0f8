#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// A sprite that drifts about where it started and faces the player.
class swarmer final : public Component {
public:
    static void Describe(TypeBuilder<swarmer>& type);

    Ref<Transform> player;  ///< The headset, if it is left empty.
    float heightScale = 1;
    float widthScale = 5;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float xScale = 0;
    float yScale = 0;
    Vec3 startingPos;
};

}
