/*
 * Builds capsule forms from two points and finds the box around a form of any kind.
 */
#include "engine/physics/ColliderForm.h"

#include "engine/render/Mesh.h"

namespace qel {

ColliderForm ColliderForm::Capsule(Vec3 from, Vec3 to, float radius)
{
    // Equal ends give no direction to turn to, as with a sphere.
    const Quat turn = from == to ? Quat() : FromToRotation(kUp, to - from);
    return {Kind::Capsule, {(from + to) * 0.5f, turn}, {radius, Distance(from, to) / 2, 0}};
}

Bounds ColliderForm::bounds() const
{
    switch (kind) {
    case Kind::None: return {pose.position, pose.position};
    case Kind::Box: return Bounds{-size, size}.Transformed(ComposeMatrix(pose.position, pose.rotation));
    case Kind::Capsule:
        // FromCentre takes full edges, hence the doubling. An upright capsule with radius 0.5 and
        // half length 0.5 is 1 wide and 2 high.
        return Bounds::FromCentre(pose.position, 2.f * (glm::abs(pose.rotation * kUp) * size.y + size.x));
    default: return mesh->bounds().Transformed(ComposeMatrix(pose.position, pose.rotation, size));
    }
}

}
