#pragma once

#include "engine/math/Plane.h"
#include "engine/physics/ColliderForm.h"
#include "engine/physics/simulation/Bullet.h"
#include "engine/system/FunctionRef.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <memory>
#include <variant>

namespace qel {

/// A form in Bullet's terms, at a place in the world, and the geometry that can be asked of it.
/// Boxes, spheres and capsules never allocate.
class Shape {
public:
    struct Hit {
        Vec3 point;
        Vec3 normal;
        float distance = 0;
    };

    /// Which triangles stop a sweep. With the front ones alone, none does if it starts across any of them.
    enum class Faces { Front, Both };

    explicit Shape(const ColliderForm& form = {});
    Shape(const Shape&) = delete;
    ~Shape();

    /// Takes all of the form but its pose. False if that changes nothing.
    bool Become(const ColliderForm& form);

    const btTransform& place() const { return _object.getWorldTransform(); }
    void setPlace(const btTransform& place) { _object.setWorldTransform(place); }

    const btCollisionObject& object() const { return _object; }
    bool isConvex() const { return _form.kind != ColliderForm::Kind::Triangles; }
    Bounds bounds() const;

    /// In its own space.
    const Bounds& localBounds() const { return _localBounds; }

    /// About the centre of its local bounds, for one kilogram.
    Vec3 inertia() const;

    /// Within `gap` metres. Two shapes that are not convex never touch.
    bool Touches(const Shape& other, float gap = 0) const;
    Vec3 ClosestPoint(Vec3 point) const;

    /// If it is a capsule, visits the points of `other` that are within `gap` of one of its caps.
    void ForEachCapContact(const Shape& other, float gap, FunctionRef<void(const Hit&)> visit) const;

    /// Neither hits from the inside. What moves must be convex.
    std::optional<Hit> Raycast(const Ray& ray, float length) const;
    std::optional<Hit> Sweep(const Shape& moving, Vec3 direction, float length, Faces faces = Faces::Front) const;

    void ForEachTriangle(FunctionRef<void(Vec3, Vec3, Vec3)> visit) const;

private:
    struct Surface;

    const btConvexShape& convex() const { return *static_cast<const btConvexShape*>(_object.getCollisionShape()); }
    btCollisionShape* Build();

    /// Itself if it is convex, or else those of its triangles that reach into a box in the world.
    void ForEachPiece(const Bounds& region, FunctionRef<void(const btConvexShape&)> visit) const;

    /// No cast from `origin` need be longer than this.
    float ReachFrom(Vec3 origin) const;

    ColliderForm _form;
    Bounds _localBounds;
    uint32_t _meshRevision = 0;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> _primitive;
    std::unique_ptr<Surface> _surface;
    btCollisionObject _object;
};

}
