#pragma once

#include "engine/system/PerRun.h"
#include "game/debug/DebugParameterItem.h"

namespace qel {

class Grading;
class PostVolume;

/// Debug-menu rows that edit its post-processing volume's weight, contrast and exposure, and switch the menu's
/// background.
class DebugPostFxEditor final : public Component {
public:
    void OnFirstFrame() override;

private:
    static void AddBackgroundRow();

    Ref<PostVolume> _postVol;
    std::shared_ptr<Grading> _grading;  ///< Within the volume's profile.
    DebugParameterFunction _debugFuncWeight;
    DebugParameterFunction _debugFuncContrast;
    DebugParameterFunction _debugFuncExposure;

    /// One for all editors.
    static inline PerRun<DebugParameterFunction> _debugFuncTransBg;
};

}
