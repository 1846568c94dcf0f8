/*
 * Prepares a body for the solver and takes it onward afterwards. For a dynamic body, Accelerate
 * applies drag and gravity before the solver, and Advance limits the result and predicts the next
 * place. A kinematic one gets its velocity from MeasureMotion, which compares two poses. The
 * Bullet body sits at the centre of mass, so poses are shifted by `centre` on the way in and out,
 * and Refresh brings the mass up to date before it places the body.
 */
#include "engine/physics/simulation/Body.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Fixture.h"

#include <LinearMath/btTransformUtil.h>

namespace qel {
namespace {

constexpr float kStep = Time::kPhysicsStep;
// Bullet takes a mass of zero for a body that cannot move, so a dynamic one must stay above it.
constexpr float kLightest = 1e-4f;

// In metres or radians per second.
constexpr float kStillSpeed = 0.02f;
constexpr float kStillSpin = 0.04f;
constexpr float kTopSpeed = 2000;
constexpr float kTopSpin = 50;
constexpr float kTeleportSpeed = 30;  ///< A kinematic body that seems faster was put there, and strikes nothing.

btVector3 Freedom(Axes frozen)
{
    return {float(!frozen.x), float(!frozen.y), float(!frozen.z)};
}

btVector3 Limited(const btVector3& velocity, float top)
{
    const float square = velocity.length2();
    if (square <= top * top)
        return velocity;
    // A speed of 5000 against a top of 2000 is scaled by 0.4 and keeps its direction. NaN fails
    // the comparison above and ends here, as does an overflow, and both become a standstill.
    return std::isfinite(square) ? velocity * (top / std::sqrt(square)) : btVector3(0, 0, 0);
}

/// What it adds to its body's mass, in proportion to the others.
float Bulk(const Fixture& fixture)
{
    const Vec3 size = glm::max(fixture.shape.localBounds().size(), 0.001f);
    return fixture.trigger ? 0 : size.x * size.y * size.z;
}

Vec3 CentreOf(const Fixture& fixture)
{
    return fixture.inBody * fixture.shape.localBounds().centre();
}

/// About the body's axes through `centre`, for one kilogram. The products of inertia are left out.
Vec3 InertiaOf(const Fixture& fixture, Vec3 centre)
{
    const Mat3 axes = glm::mat3_cast(fixture.inBody.rotation);
    const Vec3 arm = CentreOf(fixture) - centre;
    // Squaring the rotation's entries gives the moments about the body's axes. The rest moves them
    // to `centre`: an arm of (0, 2, 0) adds (4, 0, 4), so nothing about the axis it lies along.
    return glm::matrixCompMult(axes, axes) * fixture.shape.inertia() + LengthSquared(arm) - arm * arm;
}

}

Body::Body(RigidBody& owner) : owner(owner)
{
    rigid.setFlags(0);  // Without the gyroscopic force.
}

Pose Body::pose() const
{
    return FromBullet(rigid.getWorldTransform()) * Pose{-centre};
}

void Body::Refresh()
{
    if (std::exchange(massStale, false))
        RefreshMass();
    rigid.setCenterOfMassTransform(ToBullet(owner.transform().pose() * Pose{centre}));
}

void Body::RefreshMass()
{
    float bulk = 0;
    Vec3 moment;
    thickness = kInfinity;
    for (const Fixture* fixture : fixtures) {
        const Vec3 size = fixture->shape.localBounds().size();
        thickness = std::min({thickness, size.x, size.y, size.z});
        bulk += Bulk(*fixture);
        moment += CentreOf(*fixture) * Bulk(*fixture);
    }
    // Fixtures of bulk 1 and 3 at x = 0 and x = 4 balance at x = 3. The centre of a kinematic body
    // stays at its object.
    centre = bulk > 0 && !kinematic ? moment / bulk : Vec3();

    Vec3 inertia(bulk > 0 ? 0 : 0.1f);
    // A second pass, since each offset and moment depends on the finished centre. Triggers are
    // skipped before the division, so a body that has only triggers does not divide by zero.
    for (Fixture* fixture : fixtures) {
        fixture->fromCentre = ToBullet(Pose{-centre} * fixture->inBody);
        if (!fixture->trigger)
            inertia += InertiaOf(*fixture, centre) * (Bulk(*fixture) / bulk);
    }

    // A needle would spin up about its length faster than the solver can follow.
    inertia = glm::max(inertia, std::max({inertia.x, inertia.y, inertia.z}) / 20);

    const float mass = kinematic ? 0 : std::max(kLightest, owner.mass());
    // Bullet reads an inertia of zero as a body that no torque can turn.
    rigid.setMassProps(mass, ToBullet(owner.frozenRotation() == Axes::All() ? Vec3() : inertia * mass));
    rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_STATIC_OBJECT : 0);
    rigid.setLinearFactor(Freedom(owner.frozenPosition()));
    rigid.setAngularFactor(Freedom(owner.frozenRotation()));

    // The share stays between 0 and 1 however large the drag, so drag cannot reverse a body. If
    // drag times step is 1, half the speed is kept.
    const auto kept = [](float drag) { return 1 / (1 + std::max(0.f, drag) * kStep); };
    speedKept = kept(owner.drag());
    spinKept = kept(owner.angularDrag());
    usesGravity = owner.usesGravity();
}

bool Body::MeasureMotion()
{
    const Pose now = owner.transform().pose();
    const Pose before = std::exchange(lastPose, now);
    approachVelocity = (now.position - before.position) / kStep;
    // A turn on the spot counts as moving too, because its `approachVelocity` is zero and so below
    // the limit.
    const bool moves = now != before && Length(approachVelocity) < kTeleportSpeed;
    rigid.setCollisionFlags(moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    if (moves) {
        rigid.setLinearVelocity(ToBullet(approachVelocity));
        rigid.setAngularVelocity(
            ToBullet(glm::radians(RotationVector(now.rotation * Inverse(before.rotation))) / kStep));
    } else {
        Stop();
    }
    return moves;
}

void Body::Accelerate(Vec3 gravity)
{
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor() * speedKept);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor() * spinKept);
    if (usesGravity)
        rigid.applyCentralForce(ToBullet(gravity * rigid.getMass()));
    // Gravity is still only a pending force here, so contacts report this speed without the pull
    // of the current step.
    approachVelocity = FromBullet(rigid.getLinearVelocity());
}

btTransform Body::Advance()
{
    rigid.clearForces();
    rigid.setLinearVelocity(Limited(rigid.getLinearVelocity(), kTopSpeed));
    rigid.setAngularVelocity(Limited(rigid.getAngularVelocity(), kTopSpin));

    const bool still = rigid.getLinearVelocity().length2() < kStillSpeed * kStillSpeed &&
                       rigid.getAngularVelocity().length2() < kStillSpin * kStillSpin;
    stillFor = still ? stillFor + kStep : 0;

    btTransform next;
    rigid.predictIntegratedTransform(kStep, next);
    return next;
}

void Body::Stop()
{
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.clearForces();
    approachVelocity = {};
    stepBack = {};
}

bool Body::Carries(const Body& other) const
{
    // MeasureMotion sets this flag only while the body moves, so one at rest carries nothing.
    return rigid.isKinematicObject() && other.owner.transform().IsChildOf(owner.transform());
}

}
