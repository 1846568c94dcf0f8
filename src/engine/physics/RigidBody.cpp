/*
 * Stands between the game's calls and the Bullet body that holds the motion. Changed fields are
 * noted with the simulation through Set and Changed, and reach Bullet when Body refreshes its
 * mass. Velocities, forces and torques pass through Accepts, which syncs and wakes the body, and
 * then go to Bullet directly. Angles are degrees on this side and radians on Bullet's.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/Simulation.h"

namespace qel {
namespace {

bool IgnoresMass(ForceMode mode)
{
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

bool IsInstant(ForceMode mode)
{
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

}

void Axes::Read(Reader&, const Json& json)
{
    const std::string& letters = json.string();
    if (letters.find_first_not_of("xyz") != std::string::npos)
        json.FailExpecting("some of the letters \"xyz\"");
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    *this = {has('x'), has('y'), has('z')};
}

void RigidBody::Describe(TypeBuilder<RigidBody>& type)
{
    type.Field("mass", &RigidBody::_mass)
        .Field("drag", &RigidBody::_drag)
        .Field("angularDrag", &RigidBody::_angularDrag)
        .Field("frozenPosition", &RigidBody::_frozenPosition)
        .Field("frozenRotation", &RigidBody::_frozenRotation)
        .Field("kinematic", &RigidBody::_kinematic)
        .Field("gravity", &RigidBody::_gravity)
        .Field("continuous", &RigidBody::_continuous)
        .Field("interpolate", &RigidBody::_interpolate)
        .Operation("setKinematic", &RigidBody::setKinematic)
        .Operation("setUsesGravity", &RigidBody::setUsesGravity);
}

RigidBody::RigidBody() : _body(std::make_unique<Body>(*this)) {}
RigidBody::~RigidBody() = default;

template <class T>
void RigidBody::Set(T& field, T value)
{
    if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(value) || value < 0)
            return Log::Error(*this, "Ignored a mass or a drag of {}", value);
    }
    // Setting the same value again does not trouble the simulation. A mass of zero gets this far,
    // and Body raises it to its least mass.
    if (std::exchange(field, value) != value)
        Changed();
}

void RigidBody::setKinematic(bool kinematic)
{
    Set(_kinematic, kinematic);
}

void RigidBody::setUsesGravity(bool gravity)
{
    Set(_gravity, gravity);
}

void RigidBody::setMass(float mass)
{
    Set(_mass, mass);
}

void RigidBody::setDrag(float drag)
{
    Set(_drag, drag);
}

void RigidBody::setAngularDrag(float drag)
{
    Set(_angularDrag, drag);
}

void RigidBody::setFrozenPosition(Axes axes)
{
    Set(_frozenPosition, axes);
}

void RigidBody::setFrozenRotation(Axes axes)
{
    Set(_frozenRotation, axes);
}

Vec3 RigidBody::velocity() const
{
    return FromBullet(_body->rigid.getLinearVelocity());
}

void RigidBody::setVelocity(Vec3 velocity)
{
    // An unchanged velocity returns before Accepts, so repeating it does not wake a sleeping body.
    if (velocity != this->velocity() && Accepts(velocity))
        _body->rigid.setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::angularVelocity() const
{
    return glm::degrees(FromBullet(_body->rigid.getAngularVelocity()));
}

void RigidBody::setAngularVelocity(Vec3 degreesPerSecond)
{
    if (degreesPerSecond != angularVelocity() && Accepts(degreesPerSecond))
        _body->rigid.setAngularVelocity(ToBullet(glm::radians(degreesPerSecond)));
}

Vec3 RigidBody::centreOfMass() const
{
    // Colliders or fields may have changed since the last step, and the centre with them.
    Simulation::Get().Sync();
    return transform().pose() * _body->centre;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    if (force == Vec3() || !Accepts(force))
        return;
    // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on 2 kg
    // becomes 6 N.
    const btVector3 push = ToBullet(IgnoresMass(mode) ? force * _body->rigid.getMass() : force);
    // An impulse changes the velocity now. A force adds up until Body::Advance clears it.
    if (IsInstant(mode))
        _body->rigid.applyCentralImpulse(push);
    else
        _body->rigid.applyCentralForce(push);
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode)
{
    if (!Accepts(force + point))
        return;
    AddForce(force, mode);
    // The mass is already in this torque, so it goes on in a mode that AddTorque does not scale
    // again. 10 N at right angles to a 2 m arm gives 20 N m.
    const Vec3 torque = Cross(point - centreOfMass(), IgnoresMass(mode) ? force * _body->rigid.getMass() : force);
    AddTorque(torque, IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode)
{
    if (torque == Vec3() || !Accepts(torque))
        return;
    if (IgnoresMass(mode)) {
        // The inertia is known about the body's own axes, so the torque is turned into them,
        // scaled and turned back. With an inertia of 2, 90 degrees per second squared takes about
        // 3.14 N m.
        const Quat facing = transform().rotation();
        torque = facing * (FromBullet(_body->rigid.getLocalInertia()) * (Inverse(facing) * glm::radians(torque)));
    }
    if (IsInstant(mode))
        _body->rigid.applyTorqueImpulse(ToBullet(torque));
    else
        _body->rigid.applyTorque(ToBullet(torque));
}

bool RigidBody::isSleeping() const
{
    return !_body->awake;
}

void RigidBody::WakeUp()
{
    Simulation::Get().Wake(*_body);
}

void RigidBody::Check() const
{
    if (_mass <= 0 || _drag < 0 || _angularDrag < 0)
        throw ContentError("\"mass\" must be above zero, and no drag may be negative");
}

void RigidBody::OnEnable()
{
    Simulation::Get().Add(*_body);
}

void RigidBody::OnDisable()
{
    Simulation::Get().Remove(*_body);
}

void RigidBody::OnTransformChanged()
{
    Simulation::Get().NoteMove(*_body);
}

void RigidBody::Changed()
{
    if (isActiveAndEnabled())
        Simulation::Get().NoteChange(*_body);
}

bool RigidBody::Accepts(Vec3 push)
{
    // One component that is NaN or infinite spoils the square. So does one beyond about 1.8e19,
    // whose square overflows a float.
    if (!std::isfinite(LengthSquared(push))) {
        Log::Error(*this, "Ignored a force or a velocity that is not finite");
        return false;
    }
    if (_kinematic || !_body->present)
        return false;
    // Sync goes before the push, so that it acts on the current mass, centre and pose.
    Simulation::Get().Sync();
    WakeUp();
    return true;
}

}
