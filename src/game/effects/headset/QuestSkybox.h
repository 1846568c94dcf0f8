#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

#include <map>

namespace qel {

class Material;
class Renderer;

/// A sky drawn as a mesh that follows the head, with its material chosen by name for each level. Cheaper than the
/// environment's sky on a standalone headset. A material queued after the solid surfaces covers that sky.
class QuestSkybox final : public Component {
public:
    /// Multiplies the camera's far clip distance to give a scale at which the sky's mesh lies just within it.
    static constexpr float kScalePerFarClip = 0.4764012f;

    /// The last one created. It is never cleared.
    static QuestSkybox* Instance() { return _instance->get(); }

    /// No name hides the sky. Otherwise it shows the material resource of that name, loaded once and kept.
    void SetSkybox(std::string_view name, float farClipPlane);

    /// Forgets every kept material, so that the level's unloading frees them.
    void UnloadSkyboxes();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    static inline PerRun<Ref<QuestSkybox>> _instance;

    Ref<Renderer> renderer;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> skyboxes;
};

}
