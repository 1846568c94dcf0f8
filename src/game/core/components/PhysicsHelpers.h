#pragma once

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

// Components that act on the rigid body beside them. Without one they log an error and do nothing.

namespace qel {

class ParticleSystem;
class RigidBody;

/// Sets its body tumbling gently.
class RandomRotation final : public Component {
public:
    static void Describe(TypeBuilder<RandomRotation>& type);

    float power = 0.01f;  ///< Scales the part about z alone.
    bool onStart = false;

    void Rotate();

    void OnFirstFrame() override;
};

/// Keeps its body dynamic only while the player's head is near.
class EnablePhysicsInProximity final : public Component {
public:
    static void Describe(TypeBuilder<EnablePhysicsInProximity>& type);

    float distanceToCheck = 5;
    float checkInterval = 0.5f;
    Vec3 offset;  ///< In the world, from its position.
    bool physicsEnabled = true;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnDrawDebug() override;

private:
    Routine Watch();
    void SetPhysics(bool enabled);
    Vec3 centre() const { return transform().position() + offset; }

    Ref<RigidBody> rb;
    Ref<RandomRotation> randomRotation;
};

/// Lets the force fields of particles blow its body about. The particle system beside it holds one particle at the
/// body, and whatever speed that picks up is handed on.
class RigidbodyParticleWind final : public Component {
public:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void HoldParticleAt(Vec3 position);

    Ref<ParticleSystem> particlesSystem;
    Ref<RigidBody> myRigidbody;
    std::array<Particle, 1> particles;
};

class LaunchOnAwake final : public Component {
public:
    static void Describe(TypeBuilder<LaunchOnAwake>& type);

    void OnFirstFrame() override;

private:
    Vec3 _launchVelocity;  ///< Along its own axes.
};

}
