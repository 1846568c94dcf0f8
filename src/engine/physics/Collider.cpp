/*
 * Turns the fields of a collider and the transform of its object into a ColliderForm, and tells
 * the simulation when that form may have changed. The base class tests hasSize and the scale, then
 * leaves the shape itself to FormAt in each derived class. While a collider is on, its fixture
 * stands for it in the simulation. Queries made while it is off build a shape on the spot.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/render/MeshRenderer.h"

namespace qel {
namespace {

/// In metres. A box that is scaled flat keeps this much of each half edge.
constexpr float kThinnest = 0.0005f;

}

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Field("trigger", &Collider::_trigger)
        .Field("friction", &Collider::_friction)
        .Field("bounce", &Collider::_bounce)
        .Operation("setTrigger", &Collider::setTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::body() const
{
    // A disabled body is passed over, and the search goes on to the parents.
    for (const Object* above = &object(); above; above = above->parent())
        if (auto* body = above->GetComponent<RigidBody>(); body && body->isEnabled())
            return body;
    return nullptr;
}

Vec3 Collider::ClosestPoint(Vec3 point) const
{
    if (isActiveAndEnabled()) {
        // Changes are only noted when they happen, so they have to be worked in before the
        // fixture's shape is read.
        Simulation::Get().Sync();
        return _fixture->leaf ? _fixture->shape.ClosestPoint(point) : transform().position();
    }
    const ColliderForm now = form();
    return now.kind != ColliderForm::Kind::None ? Shape(now).ClosestPoint(point) : transform().position();
}

void Collider::ForEachTriangle(FunctionRef<void(Vec3, Vec3, Vec3)> visit) const
{
    Shape(form()).ForEachTriangle(visit);
}

ColliderForm Collider::form() const
{
    const Vec3 scale = transform().scale();
    // A scale of almost nothing on all axes gives a form of no kind. One flat axis still passes,
    // as (1, 1, 0) has a length of 1.41.
    if (!hasSize() || !IsFinite(scale) || Length(scale) < 1e-6f)
        return {.pose = transform().pose()};
    return FormAt(scale);
}

void Collider::Check() const
{
    if (!hasSize())
        throw ContentError("the collider has no size");
    if (_friction < 0 || _bounce < 0 || _bounce > 1)
        throw ContentError("\"friction\" must not be negative, and \"bounce\" must lie in 0..1");
}

void Collider::OnEnable()
{
    // The fixture is kept when the collider is switched off, and used again the next time.
    if (!_fixture)
        _fixture = std::make_unique<Fixture>(*this);
    Changed();
}

void Collider::OnDisable()
{
    Simulation::Get().Remove(*_fixture);
}

void Collider::OnTransformChanged()
{
    Simulation::Get().NoteMove(*_fixture);
}

void Collider::Changed()
{
    // Changes made while it is off need no note, because OnEnable calls this again.
    if (isActiveAndEnabled())
        Simulation::Get().NoteChange(*_fixture);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Base<Collider>().Field("centre", &BoxCollider::_centre).Field("size", &BoxCollider::_size);
}

bool BoxCollider::hasSize() const
{
    // One sum tests both vectors, since an infinity or NaN in either leaves it not finite.
    return IsFinite(_centre + _size) && _size.x > 0 && _size.y > 0 && _size.z > 0;
}

ColliderForm BoxCollider::FormAt(Vec3 scale) const
{
    return {ColliderForm::Kind::Box,
            {transform().TransformPoint(_centre), transform().rotation()},
            glm::max(glm::abs(_size * scale) * 0.5f, kThinnest)};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Base<Collider>().Field("centre", &SphereCollider::_centre).Field("radius", &SphereCollider::_radius);
}

bool SphereCollider::hasSize() const
{
    return IsFinite(_centre + _radius) && _radius > 0;
}

ColliderForm SphereCollider::FormAt(Vec3 scale) const
{
    scale = glm::abs(scale);
    return {ColliderForm::Kind::Capsule,
            {transform().TransformPoint(_centre), transform().rotation()},
            {_radius * std::max({scale.x, scale.y, scale.z}), 0, 0}};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Base<Collider>()
        .Field("centre", &CapsuleCollider::_centre)
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

bool CapsuleCollider::hasSize() const
{
    // The height need not be positive, because FormAt turns a short capsule into a sphere.
    return IsFinite(_centre + _radius + _height) && _radius > 0;
}

ColliderForm CapsuleCollider::FormAt(Vec3 scale) const
{
    scale = glm::abs(scale);
    const int along = int(_direction);
    // The larger of the two scales across the capsule widens it, and the one along it stretches
    // its height. With radius 0.5, height 2, direction Y and scale (1, 2, 3), the radius is 1.5
    // and half the straight part 2 * 2 / 2 - 1.5 = 0.5.
    const float radius = std::max(_radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), kThinnest);
    // A form's straight part lies along y, so y is first turned to the chosen axis and then with
    // the object.
    return {ColliderForm::Kind::Capsule,
            {transform().TransformPoint(_centre), transform().rotation() * FromToRotation(kUp, Mat3(1)[along])},
            {radius, std::max(_height * scale[along] / 2 - radius, 0.f), 0}};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type)
{
    type.Base<Collider>().Field("mesh", &MeshCollider::_mesh).Field("convex", &MeshCollider::_convex);
}

const std::shared_ptr<Mesh>& MeshCollider::mesh() const
{
    // The renderer is looked up only when no mesh is set. With neither, the result is null.
    const MeshRenderer* renderer = _mesh ? nullptr : GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh : _mesh;
}

bool MeshCollider::hasSize() const
{
    return mesh() && mesh()->indices().size() >= 3 && mesh()->bounds().size() != Vec3();
}

ColliderForm MeshCollider::FormAt(Vec3 scale) const
{
    const RigidBody* owner = body();
    // The body is looked up afresh for each form, so making it kinematic can turn a hull back into
    // triangles.
    const bool isHull = _convex || isTrigger() || (owner && !owner->isKinematic());
    // The form borrows the mesh and does not keep it alive. The pointer is not null here, as
    // form() has tested hasSize.
    return {isHull ? ColliderForm::Kind::Hull : ColliderForm::Kind::Triangles, transform().pose(), scale, mesh().get()};
}

}
