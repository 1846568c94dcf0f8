#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Camera;
class ShaderCollection;

/// Replaces the boot scene by the common one.
class LoadCommonScene final : public Component {
public:
    static void Describe(TypeBuilder<LoadCommonScene>& type);

    static constexpr std::string_view kBootSceneName = "Boot";

    Ref<Camera> camera;  ///< The boot scene's.
    std::vector<std::shared_ptr<ShaderCollection>> warmups;

    void OnFirstFrame() override { StartRoutine(Boot()); }

private:
    Routine Boot();
    Routine LoadFromBoot();

    /// For a game that was started with the common scene already open.
    Routine UnloadBoot(Ref<Scene> common);
};

}
