#pragma once

#include "engine/physics/ColliderForm.h"
#include "engine/scene/Component.h"

namespace qel {

class CapsuleCollider;
class SphereCollider;

/// A sheet that hangs from its object, in the plane of x and y with the middle of its top edge at the origin.
/// Only the spheres and capsules that it is given push it, and it pushes nothing. At rest it is not simulated.
class Cloth final : public Component {
public:
    enum class Pinned { TopEdge, TopCorners };

    /// Either may be empty.
    struct SpherePair {
        static void Describe(TypeBuilder<SpherePair>& type);

        Ref<SphereCollider> first;
        Ref<SphereCollider> second;
    };

    static void Describe(TypeBuilder<Cloth>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// Both of its sides, in its object's space. It is handed to the MeshRenderer there. Null before OnCreate.
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }

    bool isSleeping() const;

    void Check() const override;
    void OnCreate() override;
    void OnEnable() override { Hang(); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnTransformChanged() override { _stillFor = 0; }
    void OnFieldsChanged() override;

    std::vector<SpherePair> spheres;
    std::vector<Ref<CapsuleCollider>> capsules;

private:
    /// In the world.
    struct Knot {
        Vec3 position;
        Vec3 previous;
        Vec3 home;  ///< In its object's space.
        bool pinned = false;
    };

    struct Thread {
        uint32_t a, b;
        float length = 0;
    };

    bool hasSize() const { return _size.x > 0 && _size.y > 0 && _spacing > 0; }
    void Weave();
    void Hang();
    void GatherPushers();
    void Fall(float seconds);
    void Tighten();
    void Yield(const ColliderForm& pusher);

    Vec2 _size{1, 2};
    float _spacing = 0.08f;    ///< Between knots, in metres. A pusher much smaller than this slips through.
    float _thickness = 0.02f;  ///< How far it stays from what pushes it.
    float _drag = 2;           ///< Per second.
    Pinned _pinned = Pinned::TopEdge;

    std::tuple<Vec2, float, Pinned> _woven;  ///< The fields that the knots were made from.
    std::vector<Knot> _knots;
    std::vector<Thread> _threads;
    std::vector<ColliderForm> _pushers;
    std::vector<ColliderForm> _lastPushers;
    std::shared_ptr<Mesh> _mesh;
    float _stillFor = 0;
    bool _meshStale = false;
};

}
