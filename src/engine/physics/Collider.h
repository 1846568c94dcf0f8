#pragma once

#include "engine/physics/ColliderForm.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace qel {

class RigidBody;
struct Fixture;

/// A shape that blocks or, as a trigger, senses. It is part of the nearest rigid body on or above its object. Without
/// one it is static, which does not stop it from being moved. Everything about it may change in every step.
///
/// Two solid colliders meet if one has a dynamic body. A trigger meets other triggers, and solid colliders if either
/// has any body. A collider that is switched off ends its contacts without an exit.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    Collider();
    ~Collider() override;

    bool isTrigger() const { return _trigger; }
    void setTrigger(bool trigger) { Set(_trigger, trigger); }

    /// A contact has the geometric mean of the two, so either can make it slippery.
    float friction() const { return _friction; }
    void setFriction(float friction) { Set(_friction, friction); }

    /// In 0..1. A contact has the greater of the two.
    float bounce() const { return _bounce; }

    // These four are about the world, and work while it is switched off or its scene is dormant.

    /// Null if it is static.
    RigidBody* body() const;
    Bounds bounds() const { return form().bounds(); }

    /// A point inside a convex collider is its own closest.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Its surface, wound as a Mesh is. Round shapes are approximated.
    void ForEachTriangle(FunctionRef<void(Vec3, Vec3, Vec3)> visit) const;

    /// Of no kind if it has no size.
    ColliderForm form() const;

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override { Changed(); }
    void OnLayerChanged() override { Changed(); }
    void OnFieldsChanged() override { Changed(); }

protected:
    template <class T>
    void Set(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            Changed();
    }

private:
    friend class Physics;
    friend struct Fixture;

    /// Whether its own fields give it a size, whatever its object's scale.
    virtual bool hasSize() const = 0;
    virtual ColliderForm FormAt(Vec3 scale) const = 0;

    void Changed();

    bool _trigger = false;
    float _friction = 0.6f;
    float _bounce = 0;
    std::vector<Ref<Collider>> _ignored;
    std::unique_ptr<Fixture> _fixture;  ///< From the first time that it is enabled.
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 centre() const { return _centre; }
    void setCentre(Vec3 centre) { Set(_centre, centre); }
    Vec3 size() const { return _size; }
    void setSize(Vec3 size) { Set(_size, size); }

private:
    bool hasSize() const override;
    ColliderForm FormAt(Vec3 scale) const override;

    Vec3 _centre;
    Vec3 _size{1};
};

/// It stays round, and grows with the largest axis of its object's scale.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vec3 centre() const { return _centre; }
    void setCentre(Vec3 centre) { Set(_centre, centre); }
    float radius() const { return _radius; }
    void setRadius(float radius) { Set(_radius, radius); }

private:
    bool hasSize() const override;
    ColliderForm FormAt(Vec3 scale) const override;

    Vec3 _centre;
    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Vec3 centre() const { return _centre; }
    void setCentre(Vec3 centre) { Set(_centre, centre); }
    float radius() const { return _radius; }
    void setRadius(float radius) { Set(_radius, radius); }

    /// From tip to tip. At two radii or less it is a sphere.
    float height() const { return _height; }
    void setHeight(float height) { Set(_height, height); }
    Direction direction() const { return _direction; }

private:
    bool hasSize() const override;
    ColliderForm FormAt(Vec3 scale) const override;

    Vec3 _centre;
    float _radius = 0.5f;
    float _height = 2;
    Direction _direction = Direction::Y;
};

/// A mesh's triangles, which rays hit from the front only, or its convex hull.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    /// Unless it is given one, that of the MeshRenderer on its object.
    const std::shared_ptr<Mesh>& mesh() const;

    /// A trigger, or a part of a dynamic body, is a hull whatever this says.
    bool isConvex() const { return _convex; }
    void setConvex(bool convex) { Set(_convex, convex); }

private:
    bool hasSize() const override;
    ColliderForm FormAt(Vec3 scale) const override;

    std::shared_ptr<Mesh> _mesh;
    bool _convex = false;
};

}
