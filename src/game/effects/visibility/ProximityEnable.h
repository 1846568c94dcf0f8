#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Light;
class PlayableDirector;

/// Pauses the timelines under its targets while the camera is far from them.
class ProximityEnable final : public Component {
public:
    static void Describe(TypeBuilder<ProximityEnable>& type);

    void OnFirstFrame() override { StartRoutine(Watch()); }

    float testInterval = 1;  ///< Seconds of game time between checks.
    float range = 5;         ///< Metres.
    std::vector<Ref<Object>> targets;
    std::vector<Ref<Object>> targetLights;

private:
    Routine Watch();

    std::vector<Ref<PlayableDirector>> _directors;
    std::vector<Ref<Light>> _lights;  ///< Gathered, and left as they are.
};

}
