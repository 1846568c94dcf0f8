#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace qel {

/// Gives its scene a navigation mesh, made from all of the scene's static, solid colliders. A scene has at most one.
///
/// The cooker bakes it into a file beside the scene's. A scene that was not cooked is baked as it loads.
class NavSurface final : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Engine;
    static void Describe(TypeBuilder<NavSurface>& type);

    /// The bytes of the file. It works in a dormant scene too, and throws a ContentError if there is nowhere to walk.
    std::string Bake() const;

    const std::shared_ptr<const NavMesh>& mesh() const { return _mesh; }

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect(const Object& object, std::vector<Vec3>& corners) const;

    NavSettings _settings;
    LayerMask _layers = LayerMask::All();
    bool _includeInactive = false;  ///< For rooms that are switched on later.
    std::shared_ptr<const NavMesh> _mesh;
};

}
