/*
 * Keeps a described object under a private holder that belongs to no scene, and makes live copies
 * of it. A copy is built and posed under a temporary holder, and only then moves to its real
 * parent.
 */
#include "engine/data/Template.h"

#include "engine/data/HierarchyBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace qel {

void Template::Build(const Json& json)
{
    _holder = Object::MakeHolder(nullptr);
    HierarchyBuilder builder;
    builder.AddTemplate(*_holder, json, path(), name());
    builder.Finish();
}

Object& Instantiate(const Object& original, const Placement& placement)
{
    // The copy is put together aside, so that no hook sees it half made.
    const std::unique_ptr<Object> bench = Object::MakeHolder(nullptr);
    Object& copy = original.CopyInto(*bench);
    copy.setName(original.name() + "(Clone)");

    Transform& transform = copy.transform();
    const Transform* parent = placement.parent;
    // The copy is not under its parent yet, so a world pose is converted by hand. With an
    // unturned, unscaled parent at x = 10, a world x of 12 becomes a local 2.
    if (placement.position)
        transform.setLocalPosition(parent ? parent->InverseTransformPoint(*placement.position) : *placement.position);
    if (placement.rotation)
        transform.setLocalRotation(parent ? Inverse(parent->rotation()) * *placement.rotation : *placement.rotation);

    // Moving comes last and keeps the local numbers set above; keeping the world pose would undo
    // the conversion.
    copy.MoveUnder(placement.parent ? placement.parent->object() : Scenes::Get().active().holder(), Keep::LocalPose);
    return copy;
}

Object& Instantiate(const TemplatePtr& original, const Placement& placement)
{
    if (!original)
        throw std::logic_error("there is no template to instantiate");
    return Instantiate(original->root(), placement);
}

}
