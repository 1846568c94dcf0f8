/*
 * Holds two bodies, or a body and the world, together by comparing two frames. TakeHold stores the
 * joint's frame relative to each side, so both frames coincide at that moment and any later
 * difference is movement. Link and Unlink keep the joint in the lists of its bodies, and Constrain
 * hands both frames to the rows. Each kind of joint then locks the directions it forbids, and the
 * axis joints also add a motor, a spring and limits along the one they leave free.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Simulation.h"

namespace qel {
namespace {

/// Calls `lock` with two directions at right angles to the axis and to each other.
void Across(Vec3 axis, FunctionRef<void(Vec3)> lock)
{
    // Two locks at right angles to the axis cover the whole plane across it.
    const Vec3 side = Perpendicular(axis);
    lock(side);
    lock(Cross(axis, side));
}

}

void Joint::Describe(TypeBuilder<Joint>& type)
{
    type.Field("connectedBody", &Joint::_connectedBody).Field("anchor", &Joint::_anchor);
}

void Joint::setConnectedBody(RigidBody* body)
{
    _connectedBody = body;
    TakeHold();
}

void Joint::Check() const
{
    if (_connectedBody && &_connectedBody->object() == &object())
        throw ContentError("a joint cannot connect a body to itself");
}

void Joint::OnCreate()
{
    object().GetOrAddComponent<RigidBody>();
}

void Joint::OnEnable()
{
    // A joint that is switched on again keeps its old hold, so it pulls the bodies back to it
    // rather than accepting where they are now.
    if (_own)
        Link();
    else
        TakeHold();
}

void Joint::OnDisable()
{
    Unlink();
}

void Joint::OnFieldsChanged()
{
    // Only these two change the hold. Any other field just wakes the bodies.
    if (_connectedBody != _connected || _anchor != _heldAnchor)
        TakeHold();
    Wake();
}

Body* Joint::BodyOpposite(const Body& body) const
{
    // Null stands for the world.
    const RigidBody* opposite = (_own == &body.owner ? _connected : _own).get();
    return opposite ? opposite->_body.get() : nullptr;
}

bool Joint::isHolding() const
{
    const auto isPresent = [](const Ref<RigidBody>& body) { return body && body->_body->present; };
    // An empty handle means that the joint was tied to the world. A handle whose body is gone does
    // not count as the world, so such a joint stops holding.
    return isPresent(_own) && _own != _connected && (_connected.handle() == Handle() || isPresent(_connected));
}

void Joint::Constrain(JointRows& rows)
{
    rows.Begin(*_own->_body, BodyOpposite(*_own->_body), ownFrame(), connectedFrame());
    AddRows(rows);
}

Pose Joint::ownFrame() const
{
    return transform().pose() * _inOwn;
}

Pose Joint::connectedFrame() const
{
    if (_connected)
        return _connected->transform().pose() * _inConnected;
    // Tied to the world, the stored frame is already in world space. If there is no hold, or the
    // connected body is gone, both frames are the same and the joint reads as unmoved.
    return _own && _connected.handle() == Handle() ? _inConnected : ownFrame();
}

void Joint::TakeHold()
{
    // This has to come first, while the references still name the bodies that list this joint.
    Unlink();
    _own = GetComponent<RigidBody>();
    _connected = _connectedBody;
    _heldAnchor = _anchor;
    // A pose has no scale, so the anchor is scaled here: (0, 1, 0) on an object of scale 2 becomes
    // (0, 2, 0).
    _inOwn = {_anchor * transform().scale()};
    // ownFrame reads _inOwn, so that is set first. With the connected body at height 3 and the
    // joint at height 5, both unturned, this stores a height of 2.
    _inConnected = _connected ? Inverse(_connected->transform().pose()) * ownFrame() : ownFrame();
    if (isActiveAndEnabled())
        Link();
}

void Joint::Wake() const
{
    for (RigidBody* body : {_own.get(), _connected.get()})
        if (body)
            body->WakeUp();
}

void Joint::Link()
{
    for (RigidBody* body : {_own.get(), _connected.get()}) {
        if (body) {
            body->_body->joints.push_back(this);
            Simulation::Get().NoteNewRules(*body->_body);
        }
    }
}

void Joint::Unlink()
{
    // Bodies that do not list the joint are left alone, so calling this twice does no harm.
    for (RigidBody* body : {_own.get(), _connected.get()})
        if (body && std::erase(body->_body->joints, this) > 0)
            Simulation::Get().NoteNewRules(*body->_body);
}

void FixedJoint::AddRows(JointRows& rows)
{
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        rows.Lock(rows.Turning(axis));
        rows.Lock(rows.Sliding(axis));
    }
}

void AxisJoint::Limits::Describe(TypeBuilder<Limits>& type)
{
    type.Field("min", &Limits::min).Field("max", &Limits::max);
}

void AxisJoint::Spring::Describe(TypeBuilder<Spring>& type)
{
    type.Field("stiffness", &Spring::stiffness).Field("damping", &Spring::damping).Field("target", &Spring::target);
}

void AxisJoint::Motor::Describe(TypeBuilder<Motor>& type)
{
    type.Field("speed", &Motor::speed).Field("maxForce", &Motor::maxForce);
}

void AxisJoint::Describe(TypeBuilder<AxisJoint>& type)
{
    type.Base<Joint>()
        .Field("axis", &AxisJoint::_axis)
        .Field("limits", &AxisJoint::_limits)
        .Field("spring", &AxisJoint::_spring)
        .Field("motor", &AxisJoint::_motor);
}

void AxisJoint::setAxis(Vec3 axis)
{
    if (!IsFinite(axis) || Normalised(axis) == Vec3())
        return Log::Error(*this, "Ignored an axis that has no direction");
    _axis = axis;
    // Holding afresh makes the present pose the zero from which movement along the new axis is
    // measured.
    TakeHold();
}

void AxisJoint::setLimits(const Limits& limits)
{
    // Written this way round, the test also refuses NaN. Infinite limits pass.
    if (!(limits.min <= limits.max))
        return Log::Error(*this, "Ignored limits from {} to {}", limits.min, limits.max);
    if (std::exchange(_limits, limits) != limits)
        Wake();
}

void AxisJoint::setSpring(const Spring& spring)
{
    if (!std::isfinite(spring.stiffness + spring.damping + spring.target))
        return Log::Error(*this, "Ignored a spring that is not finite");
    if (std::exchange(_spring, spring) != spring)
        Wake();
}

void AxisJoint::setMotor(const Motor& motor)
{
    // The force may be infinite, but the speed may not.
    if (!std::isfinite(motor.speed) || std::isnan(motor.maxForce))
        return Log::Error(*this, "Ignored a motor that is not finite");
    if (std::exchange(_motor, motor) != motor)
        Wake();
}

void AxisJoint::Check() const
{
    Joint::Check();
    if (Normalised(_axis) == Vec3())
        throw ContentError("\"axis\" has no direction");
    if (_limits.min > _limits.max)
        throw ContentError("\"limits\" are in the wrong order");
}

Vec3 AxisJoint::direction() const
{
    const Vec3 direction = Normalised(_axis);
    return direction == Vec3() ? kRight : direction;
}

// `value` and the fields are in degrees or metres, and `unit` turns them into what the rows use.
// For a hinge it is Radians(1), so a speed of 90 becomes about 1.57. Forces, stiffness and damping
// are passed on unconverted.
void AxisJoint::AddDrive(JointRows& rows, float value, float unit) const
{
    if (_motor.maxForce > 0) {
        rows.Drive(_motor.speed * unit, _motor.maxForce);

        // A slow motor would otherwise pass for being at rest.
        const float next = value + _motor.speed * Time::kPhysicsStep;
        // A motor that has run into its limit stops waking the bodies, so they can come to rest
        // there. With a limit of 45 and a positive speed, a value of 45 no longer passes.
        if (_motor.speed != 0 && next > _limits.min && next < _limits.max)
            Wake();
    }

    if (_spring.stiffness > 0 || _spring.damping > 0)
        rows.Spring((_spring.target - value) * unit, std::max(0.f, _spring.stiffness), std::max(0.f, _spring.damping));
    // These are the distances left to each limit, negative once it is passed. At 50 degrees within
    // -45..45 they are 95 and -5 degrees, in radians.
    rows.Limit((value - _limits.min) * unit, (_limits.max - value) * unit);
}

float HingeJoint::angle() const
{
    const Quat turn = Inverse(connectedFrame().rotation) * ownFrame().rotation;
    const float twist = Degrees(2 * std::atan2(Dot({turn.x, turn.y, turn.z}, direction()), turn.w));
    // The quaternion gives the twist only up to whole turns, so the turn nearest to the last angle
    // is chosen. After 350, a twist of -5 is read as -5 + 360 = 355. This holds while the hinge
    // moves less than half a turn between updates.
    return twist + 360 * std::round((_lastAngle - twist) / 360);
}

void HingeJoint::TakeHold()
{
    _lastAngle = 0;
    Joint::TakeHold();
}

void HingeJoint::AddRows(JointRows& rows)
{
    const Vec3 axis = connectedFrame().rotation * direction();
    // The cross product of the two hinge axes is zero while they agree. Otherwise it points along
    // the turn between them, and its parts across the axis are the errors to correct.
    const Vec3 tilt = Cross(axis, ownFrame().rotation * direction());
    Across(axis, [&](Vec3 side) { rows.Lock(rows.Turning(side, Dot(tilt, side))); });
    for (const Vec3& along : {kRight, kUp, kForward})
        rows.Lock(rows.Sliding(along));

    // Stored at each solve, so that angle() can count on past full turns.
    _lastAngle = angle();
    rows.Free(rows.Turning(axis));
    AddDrive(rows, _lastAngle, Radians(1));
}

float SliderJoint::position() const
{
    // Zero where the joint took hold, and measured in the connected frame, so moving both bodies
    // together does not change it.
    return Dot(Inverse(connectedFrame()) * ownFrame().position, direction());
}

void SliderJoint::AddRows(JointRows& rows)
{
    const Vec3 axis = connectedFrame().rotation * direction();
    for (const Vec3& about : {kRight, kUp, kForward})
        rows.Lock(rows.Turning(about));
    Across(axis, [&](Vec3 side) { rows.Lock(rows.Sliding(side)); });

    // AddDrive names no direction itself, so the free row has to be set up before it.
    rows.Free(rows.Sliding(axis));
    AddDrive(rows, position(), 1);
}

}
