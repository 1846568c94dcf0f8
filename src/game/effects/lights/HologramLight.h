#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

#include <map>

namespace qel {

class Light;
class Material;

/// Feeds its light's intensity into hologram materials, as their "_Intensity".
class HologramLight final : public Component {
public:
    static void Describe(TypeBuilder<HologramLight>& type);

    std::vector<std::shared_ptr<Material>> materials;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using Originals = std::map<std::shared_ptr<Material>, std::shared_ptr<Material>>;

    /// The materials as they were before any hologram drove them, shared by all holograms. The first one destroyed
    /// puts them all back.
    static inline PerRun<std::unique_ptr<Originals>> originals;

    Ref<Light> light;
};

}
