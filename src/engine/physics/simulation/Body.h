#pragma once

#include "engine/physics/simulation/Bullet.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

namespace qel {

class Joint;
class RigidBody;
struct Fixture;

/// A rigid body as the simulation knows it.
struct Body {
    explicit Body(RigidBody& owner);

    /// Of its object.
    Pose pose() const;

    /// Takes its pose from its transform and, if need be, its mass from its fields and fixtures.
    void Refresh();

    /// Gives a kinematic body the velocity that took it here since the last step. False if it has not moved.
    bool MeasureMotion();

    /// Applies gravity, drag and frozen axes ahead of the solver.
    void Accelerate(Vec3 gravity);

    /// Where its centre of mass will be after a step. It also counts the time for which it has been still.
    btTransform Advance();

    void Stop();

    /// Whether it is kinematic and moves `other` through the hierarchy, so that its velocity must not do so again.
    bool Carries(const Body& other) const;

    RigidBody& owner;
    btRigidBody rigid{0, nullptr, nullptr};  ///< At the centre of mass, and turned as the object is.
    Vec3 centre;                             ///< Of mass, from the object, in metres.
    std::vector<Fixture*> fixtures;
    std::vector<Joint*> joints;

    Pose lastPose;          ///< Of a kinematic body, at the last step.
    Pose stepBack;          ///< Added to its local pose, this undoes the last step.
    Vec3 approachVelocity;  ///< Before the solver.
    float thickness = 0;    ///< Of its thinnest fixture.
    float speedKept = 1;    ///< In each step, after drag. It and the two below are the owner's, kept here for the step.
    float spinKept = 1;
    bool usesGravity = true;
    float stillFor = 0;  ///< Seconds.
    int64_t lastStep = 0;
    bool kinematic = false;
    bool present = false;
    bool awake = false;
    bool stale = false;
    bool massStale = true;

private:
    void RefreshMass();
};

}
