/*
 * Turns a joint into rows for Bullet's solver. Begin measures how far the two frames have drifted
 * apart, Lock adds the rows that hold them together, and Free names the motion that Drive, Spring
 * and Limit act on. The locks must come first, because Add takes their influence out of each later
 * row. The solver then reads the rows through getInfo2.
 */
#include "engine/physics/simulation/JointRows.h"

#include "engine/system/Time.h"

namespace qel {
namespace {

constexpr float kStep = Time::kPhysicsStep;

/// Per second: each step takes back half of the drift.
constexpr float kRecovery = 0.5f / kStep;

}

void JointRows::Begin(Body& own, Body* connected, const Pose& ownFrame, const Pose& connectedFrame)
{
    const bool isFixed = !connected || connected->Carries(own);
    // Drops the rows of the last step. The fixed body has no inverse mass, so a connected body
    // that carries this one gets no impulse from the joint.
    _constraint.emplace(own.rigid, isFixed ? btTypedConstraint::getFixedBody() : connected->rigid);
    _lockCount = 0;
    _anchor = ownFrame.position;
    _gap = ownFrame.position - connectedFrame.position;
    _twist = glm::radians(RotationVector(ownFrame.rotation * Inverse(connectedFrame.rotation)));
}

JointRows::Row JointRows::Sliding(Vec3 direction) const
{
    // The speed of a point at r from the centre is v + w x r, so its angular part along
    // `direction` is r x direction. Both bodies use the same anchor, which keeps the two torques
    // balanced.
    const auto lever = [&](const btRigidBody& body) {
        return Cross(_anchor - FromBullet(body.getCenterOfMassPosition()), direction);
    };
    return {{direction, lever(_constraint->getRigidBodyA()), -direction, -lever(_constraint->getRigidBodyB())},
            Dot(_gap, direction)};
}

void JointRows::Lock(Row row)
{
    row.speed = -row.offset * kRecovery;
    Add(row);
    _lockCount = _constraint->count;
}

float JointRows::freeSpeed() const
{
    const auto speedOf = [](const btRigidBody& body, Vec3 linear, Vec3 angular) {
        return Dot(FromBullet(body.getLinearVelocity()), linear) + Dot(FromBullet(body.getAngularVelocity()), angular);
    };
    return speedOf(_constraint->getRigidBodyA(), _free.axes[0], _free.axes[1]) +
           speedOf(_constraint->getRigidBodyB(), _free.axes[2], _free.axes[3]);
}

void JointRows::Drive(float speed, float maxForce)
{
    Add({_free.axes, 0, speed, -maxForce * kStep, maxForce * kStep});
}

void JointRows::Spring(float toTarget, float stiffness, float damping)
{
    // Its force at the end of the step is resistance * (balance - speed).
    const float resistance = stiffness * kStep + damping;
    // Taking the spring at the end of the step, stiffness * (toTarget - speed * kStep) - damping *
    // speed equals resistance * (balance - speed).
    const float balance = stiffness * toTarget / resistance;
    const Row free = Independent(_free);
    // The speed that the spring gives in one step per unit of speed still lacking. A grip of 3
    // becomes a softness of 1/3, and the gap shrinks to a quarter.
    const float grip = resistance * kStep * Coupling(free, free);

    // The solver converges on a soft row only if it is nearly rigid. A weaker spring is a motor of just that force.
    if (grip > 2)
        Add({.axes = _free.axes, .speed = balance, .softness = 1 / grip});
    else
        Drive(balance, resistance * std::abs(balance - freeSpeed()));
}

void JointRows::Limit(float back, float ahead)
{
    // With room left, the speed may just use it up in one step; past the stop, half of the excess
    // is taken back. An infinite room adds no row.
    const auto allowed = [](float room) { return room > 0 ? room / kStep : room * kRecovery; };
    if (std::isfinite(back))
        Add({_free.axes, 0, -allowed(back), 0, SIMD_INFINITY});
    if (std::isfinite(ahead))
        Add({_free.axes, 0, allowed(ahead), -SIMD_INFINITY, 0});
}

float JointRows::Coupling(const Row& a, const Row& b) const
{
    const auto through = [&](const btRigidBody& body, int linear, int angular) {
        return body.getInvMass() * Dot(a.axes[linear], b.axes[linear]) +
               ToBullet(a.axes[angular]).dot(body.getInvInertiaTensorWorld() * ToBullet(b.axes[angular]));
    };
    return through(_constraint->getRigidBodyA(), 0, 1) + through(_constraint->getRigidBodyB(), 2, 3);
}

JointRows::Row JointRows::Independent(Row row) const
{
    // One pass is enough because the locks are already independent of each other. Afterwards an
    // impulse along this row leaves their speeds alone. Its target shifts as well: a share of 0.5
    // in a lock with speed 2 takes off 1.
    for (int i = 0; i < _lockCount; ++i) {
        const Row& lock = _constraint->rows[i];
        const float share = Coupling(row, lock) / Coupling(lock, lock);
        for (size_t part = 0; part < row.axes.size(); ++part)
            row.axes[part] -= lock.axes[part] * share;
        row.speed -= lock.speed * share;
    }
    return row;
}

void JointRows::Add(const Row& wanted)
{
    // Nothing is left of a row that cannot move, as when the rotation is frozen.
    if (const Row row = Independent(wanted); Coupling(row, row) > Coupling(wanted, wanted) * 1e-7f)
        _constraint->rows[_constraint->count++] = row;
}

void JointRows::Constraint::getInfo2(btConstraintInfo2* info)
{
    const std::array targets = {info->m_J1linearAxis, info->m_J1angularAxis, info->m_J2linearAxis,
                                info->m_J2angularAxis};
    for (int i = 0; i < count; ++i) {
        // Bullet interleaves the rows of a constraint, so the next one starts `rowskip` numbers
        // further on.
        const int at = i * info->rowskip;
        for (size_t part = 0; part < targets.size(); ++part)
            for (int axis = 0; axis < 3; ++axis)
                targets[part][at + axis] = rows[i].axes[part][axis];
        info->m_constraintError[at] = rows[i].speed;
        info->cfm[at] = rows[i].softness;
        info->m_lowerLimit[at] = rows[i].least;
        info->m_upperLimit[at] = rows[i].most;
    }
}

}
