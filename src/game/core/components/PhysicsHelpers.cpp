/*
 * Pushes, spins or freezes the rigid body that shares the component's object. RandomRotation and
 * LaunchOnAwake give a single impulse, the former also at the request of EnablePhysicsInProximity
 * when that wakes its body. The proximity check polls from a routine, while the wind works in the
 * physics step, where it reads and resets its particle.
 */
#include "game/core/components/PhysicsHelpers.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugLines.h"
#include "engine/system/Random.h"
#include "game/core/components/Beside.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

// The limit of the impulse about each axis, in either direction.
constexpr float kMostTorque = 0.015f;

}

void RandomRotation::Describe(TypeBuilder<RandomRotation>& type)
{
    type.Field("power", &RandomRotation::power)
        .Field("onStart", &RandomRotation::onStart)
        .Operation("Rotate", &RandomRotation::Rotate);
}

void RandomRotation::OnFirstFrame()
{
    if (onStart)
        Rotate();
}

void RandomRotation::Rotate()
{
    const float x = Random::Range(-kMostTorque, kMostTorque);
    const float y = Random::Range(-kMostTorque, kMostTorque);
    const float z = Random::Range(-kMostTorque, kMostTorque);
    // With a power of 0.01 the part about z stays within 0.00015, against 0.015 for x and y.
    if (auto* body = Beside<RigidBody>(*this))
        body->AddTorque({x, y, z * power}, ForceMode::Impulse);
}

void EnablePhysicsInProximity::Describe(TypeBuilder<EnablePhysicsInProximity>& type)
{
    type.Field("distanceToCheck", &EnablePhysicsInProximity::distanceToCheck)
        .Field("checkInterval", &EnablePhysicsInProximity::checkInterval)
        .Field("offset", &EnablePhysicsInProximity::offset)
        .Field("physicsEnabled", &EnablePhysicsInProximity::physicsEnabled);
}

void EnablePhysicsInProximity::OnEnable()
{
    rb = Beside<RigidBody>(*this);
    randomRotation = GetComponent<RandomRotation>();
    // Disabling stops the routine, so it is started again at each enabling.
    StartRoutine(Watch());
}

Routine EnablePhysicsInProximity::Watch()
{
    while (rb) {
        co_await Seconds(checkInterval);
        const Transform* head = PlayerRig::headset();
        // The body may have gone during the wait. The loop's own test then ends the routine,
        // whereas a missing headset only skips this round.
        if (!head || !rb)
            continue;

        const float distance = Distance(head->position(), centre());
        // Acts only when the limit is crossed; at exactly that distance nothing changes. The body
        // is not touched before the first crossing, so physicsEnabled has to start out agreeing
        // with the body's own state.
        if (physicsEnabled ? distance > distanceToCheck : distance < distanceToCheck)
            SetPhysics(!physicsEnabled);
    }
}

void EnablePhysicsInProximity::SetPhysics(bool enabled)
{
    physicsEnabled = enabled;
    rb->setKinematic(!enabled);
    // Comes after the body has been made dynamic, because a kinematic body does not respond to
    // torque.
    if (enabled && randomRotation)
        randomRotation->Rotate();
}

void EnablePhysicsInProximity::OnDrawDebug()
{
    DebugLines::Sphere(centre(), distanceToCheck, kRed);
}

void RigidbodyParticleWind::OnFirstFrame()
{
    particlesSystem = Beside<ParticleSystem>(*this);
    myRigidbody = Beside<RigidBody>(*this);
    if (!particlesSystem || !myRigidbody)
        return;

    // Sets up a single particle that never expires and has no speed of its own, so that any speed
    // found on it later came from outside.
    particlesSystem->setStartLifetime(kInfinity);
    particlesSystem->setStartSpeed(0);
    particlesSystem->setSpace(ParticleSpace::World);
    particlesSystem->setMaxParticles(1);
    particlesSystem->setRate(1);
    particlesSystem->Clear();
    particlesSystem->Emit(1);
    // Fetches the whole particle, since HoldParticleAt changes only its position and velocity and
    // writes the rest back as read.
    particlesSystem->GetParticles(particles);
    HoldParticleAt(Vec3());
}

void RigidbodyParticleWind::OnPhysicsStep()
{
    if (!particlesSystem || !myRigidbody)
        return;

    // In still air the body is left to sleep.
    if (particlesSystem->GetParticles(particles) > 0 && particles[0].velocity != Vec3())
        myRigidbody->AddForce(particles[0].velocity, ForceMode::VelocityChange);
    // Resets the speed after it has been handed on, so each step passes on only what was gained
    // since the last. If the particle gains 0.1 a step, the body gets 0.1 each time, not 0.1, then
    // 0.2, then 0.3.
    HoldParticleAt(transform().position());
}

void RigidbodyParticleWind::HoldParticleAt(Vec3 position)
{
    particles[0].position = position;
    particles[0].velocity = Vec3();
    particlesSystem->SetParticles(particles);
}

void LaunchOnAwake::Describe(TypeBuilder<LaunchOnAwake>& type)
{
    type.Field("_launchVelocity", &LaunchOnAwake::_launchVelocity);
}

void LaunchOnAwake::OnFirstFrame()
{
    // A velocity change takes no account of mass, so heavy and light bodies leave at the same
    // speed.
    if (auto* body = Beside<RigidBody>(*this))
        body->AddForce(transform().TransformDirection(_launchVelocity), ForceMode::VelocityChange);
}

}
