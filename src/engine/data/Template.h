#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Object.h"

namespace qel {

/// Objects to make copies of. Its file is one object, as HierarchyBuilder reads them.
class Template final : public Asset {
public:
    void Build(const Json& json);

    /// It is in no scene and none of its hooks ever run, but its components can be looked at.
    const Object& root() const { return _holder->child(0); }

private:
    std::unique_ptr<Object> _holder;
};

using TemplatePtr = std::shared_ptr<Template>;

/// Where a copy goes. The pose is in the world; what is not given is the original's local pose, under the parent.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Transform* parent = nullptr;  ///< Null is the top of the active scene.
};

/// Copies an object with its children and the described fields of their components. References within the original
/// lead into the copy. OnCreate and OnEnable have run when this returns, and OnFirstFrame has not.
Object& Instantiate(const Object& original, const Placement& placement = {});

/// Throws if there is no template.
Object& Instantiate(const TemplatePtr& original, const Placement& placement = {});

}
