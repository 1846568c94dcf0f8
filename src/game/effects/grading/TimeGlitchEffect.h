#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Gives glitch shaders the surroundings to break up: the global cube map "_GlitchCube", taken from the reflection
/// probe that is nearest to the main camera at its first frame.
class TimeGlitchEffect final : public Component {
public:
    void OnFirstFrame() override;
};

}
