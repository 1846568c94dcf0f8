/*
 * Keeps an object's local pose and scale, and works out its place in the world only when asked.
 * Setters that take world values convert them into the parent's space and end in setLocalPose or
 * setLocalScale. On a change these call Moved, which marks the whole hierarchy below as stale; the
 * next read then refreshes the transform, and its stale parents with it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Component.h"

namespace qel {
namespace {

/// An axis that is scaled to nothing has no way back, and gives `fallback`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback = {})
{
    // Divides on each axis, even by zero, but mix with a bool vector selects rather than blends,
    // so no infinity or NaN gets through.
    return glm::mix(value / scale, fallback, glm::lessThan(glm::abs(scale), Vec3(1e-12f)));
}

}

std::string Transform::DebugName() const
{
    return _object.DebugName();
}

Transform* Transform::parent() const
{
    Object* parent = _object.parent();
    return parent ? &parent->transform() : nullptr;
}

Transform& Transform::root()
{
    return parent() ? parent()->root() : *this;
}

void Transform::SetParent(Transform* parent, Keep keep)
{
    // Every root is held by its scene's holder.
    // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
    _object.MoveUnder(parent ? parent->_object : *root()._object.holder(), keep);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    return this == &ancestor || (parent() && parent()->IsChildOf(ancestor));
}

void Transform::setLocalPose(const Pose& pose)
{
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation))
        return Log::Error(*this, "Ignored a pose that is not finite");
    if (pose == _local)
        return;
    // An unchanged rotation is not normalized again, so that moving an object many times cannot
    // make its rotation drift.
    _local = {pose.position, pose.rotation == _local.rotation ? pose.rotation : glm::normalize(pose.rotation)};
    Moved();
}

void Transform::setLocalScale(Vec3 scale)
{
    if (!IsFinite(scale))
        return Log::Error(*this, "Ignored a scale that is not finite");
    if (std::exchange(_localScale, scale) != scale)
        Moved();
}

Vec3 Transform::scale() const
{
    if (!parent())
        return _localScale;
    // With the rotation taken out, the scale is left on the diagonal: 2 in the parent and 3 here
    // give 6. Shear lies off it and is ignored.
    const Mat3 axes = glm::mat3_cast(Inverse(rotation())) * Mat3(matrix());
    return {axes[0].x, axes[1].y, axes[2].z};
}

void Transform::setPosition(Vec3 position)
{
    setLocalPosition(parent() ? parent()->InverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation)
{
    setLocalRotation(parent() ? Inverse(parent()->rotation()) * rotation : rotation);
}

void Transform::setPose(const Pose& pose)
{
    // Sets both parts together, so that components are told of one move and not two.
    if (const Transform* above = parent())
        setLocalPose({above->InverseTransformPoint(pose.position), Inverse(above->rotation()) * pose.rotation});
    else
        setLocalPose(pose);
}

void Transform::setScale(Vec3 scale)
{
    if (!parent())
        return setLocalScale(scale);
    // What the scale in the world would be if the local one were 1. Under a parent scaled by 2,
    // asking for 6 sets 3.
    const Mat3 axes = glm::mat3_cast(Inverse(rotation())) * Mat3(parent()->matrix()) * glm::mat3_cast(_local.rotation);
    setLocalScale(Unscale(scale, {axes[0].x, axes[1].y, axes[2].z}, _localScale));
}

Vec3 Transform::InverseTransformVector(Vec3 vector) const
{
    // Undoes the topmost parent first and the own scale last, the reverse of how the matrix is
    // composed.
    const Vec3 inParent = parent() ? parent()->InverseTransformVector(vector) : vector;
    return Unscale(Inverse(_local.rotation) * inParent, _localScale);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees)
{
    const Quat turn = AngleAxis(degrees, axis);
    setPose({point + turn * (position() - point), turn * rotation()});
}

void Transform::Refresh() const
{
    _world = {ComposeMatrix(_local.position, _local.rotation, _localScale), _local.rotation};
    if (const Transform* above = parent())
        _world = {above->matrix() * _world.matrix, above->rotation() * _world.rotation};
    _stale = false;
}

void Transform::Moved()
{
    // Marked before the hook, so that a component that reads its position there gets the new one.
    _stale = true;
    _object.Notify(Hook::TransformChanged, [](Component& component) { component.OnTransformChanged(); });
    for (Object& child : _object.children())
        child.transform().Moved();
}

}
