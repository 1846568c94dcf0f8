#pragma once

#include "engine/physics/simulation/Body.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>
#include <optional>

namespace qel {

/// What a joint asks of the solver in one step.
///
/// Each row is made independent of the locked rows before it. A joint on its own is then solved exactly in one
/// iteration, where a small weight on a long lever would otherwise sag, and a motor feels the true inertia.
class JointRows {
public:
    /// One way for the two bodies to move apart. Its speed is the dot product with their velocities.
    struct Row {
        std::array<Vec3, 4> axes;  ///< Linear and angular of the joint's own body, and then of the connected one.
        float offset = 0;          ///< How far they have moved that way.
        float speed = 0;           ///< What the solver aims for, with an impulse between the two bounds.
        float least = -SIMD_INFINITY;
        float most = SIMD_INFINITY;
        float softness = 0;  ///< The share of its impulse that it gives back in each iteration.
    };

    /// A null body is the world. The frames are the anchor as each body carries it.
    void Begin(Body& own, Body* connected, const Pose& ownFrame, const Pose& connectedFrame);

    Row Sliding(Vec3 direction) const;
    Row Turning(Vec3 axis) const { return Turning(axis, Dot(_twist, axis)); }
    Row Turning(Vec3 axis, float radians) const { return {{Vec3(), axis, Vec3(), -axis}, radians}; }

    void Lock(Row row);

    /// Names the row that the calls below are about. It comes after the locks.
    void Free(const Row& row) { _free = row; }
    void Drive(float speed, float maxForce);
    void Spring(float toTarget, float stiffness, float damping);

    /// How far it may still go each way.
    void Limit(float back, float ahead);

    btTypedConstraint& constraint() { return *_constraint; }

private:
    struct Constraint final : btTypedConstraint {
        Constraint(btRigidBody& a, btRigidBody& b) : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b) {}

        void getInfo1(btConstraintInfo1* info) override { *info = {count, 0}; }
        void getInfo2(btConstraintInfo2* info) override;
        void setParam(int, btScalar, int) override {}
        btScalar getParam(int, int) const override { return 0; }

        std::array<Row, 9> rows;
        int count = 0;
    };

    /// The speed along one row that a unit impulse along the other gives.
    float Coupling(const Row& a, const Row& b) const;
    float freeSpeed() const;
    Row Independent(Row row) const;
    void Add(const Row& wanted);

    std::optional<Constraint> _constraint;
    int _lockCount = 0;
    Row _free;
    Vec3 _anchor;
    Vec3 _gap;
    Vec3 _twist;
};

}
