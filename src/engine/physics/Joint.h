#pragma once

#include "engine/scene/Component.h"

namespace qel {

class JointRows;
class RigidBody;
struct Body;

/// Ties the rigid body on its object, which it adds if there is none, to another one or to the world.
///
/// It takes hold of the two as they stand when it is first enabled, and again whenever it is given a connected body,
/// an anchor or an axis. It lets go while either body is switched off or gone. The two do not collide with each other.
class Joint : public Component {
public:
    static void Describe(TypeBuilder<Joint>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// Null is the world.
    RigidBody* connectedBody() const { return _connectedBody.get(); }
    void setConnectedBody(RigidBody* body);

    /// In its object's space.
    Vec3 anchor() const { return _anchor; }

    void Check() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    // For the simulation

    /// Null for the world.
    Body* BodyOpposite(const Body& body) const;
    bool isHolding() const;
    void Constrain(JointRows& rows);

    int64_t lastStep = 0;

protected:
    /// The anchor in the world, as each of the bodies carries it. They are the same where the joint took hold.
    Pose ownFrame() const;
    Pose connectedFrame() const;

    virtual void TakeHold();
    void Wake() const;

private:
    virtual void AddRows(JointRows& rows) = 0;

    void Link();
    void Unlink();

    Ref<RigidBody> _connectedBody;
    Vec3 _anchor;

    Ref<RigidBody> _own;
    Ref<RigidBody> _connected;  ///< The one that it took hold of.
    Vec3 _heldAnchor;
    Pose _inOwn;
    Pose _inConnected;
};

/// Leaves no freedom.
class FixedJoint final : public Joint {
    void AddRows(JointRows& rows) override;
};

/// Leaves one freedom, measured from where the joint took hold: degrees about an axis or metres along it.
class AxisJoint : public Joint {
public:
    struct Limits {
        static void Describe(TypeBuilder<Limits>& type);
        bool operator==(const Limits&) const = default;

        float min = -kInfinity;
        float max = kInfinity;
    };

    /// Stable however stiff it is. The forces of a hinge are in newton metres, per radian.
    struct Spring {
        static void Describe(TypeBuilder<Spring>& type);
        bool operator==(const Spring&) const = default;

        float stiffness = 0;
        float damping = 0;
        float target = 0;
    };

    /// With no speed it is dry friction.
    struct Motor {
        static void Describe(TypeBuilder<Motor>& type);
        bool operator==(const Motor&) const = default;

        float speed = 0;
        float maxForce = 0;
    };

    static void Describe(TypeBuilder<AxisJoint>& type);

    /// In its object's space.
    Vec3 axis() const { return _axis; }
    void setAxis(Vec3 axis);

    const Limits& limits() const { return _limits; }
    void setLimits(const Limits& limits);
    const Spring& spring() const { return _spring; }
    void setSpring(const Spring& spring);
    const Motor& motor() const { return _motor; }
    void setMotor(const Motor& motor);

    void Check() const override;

protected:
    /// Of unit length, in its object's space.
    Vec3 direction() const;

    /// The limits, the spring and the motor. `unit` takes a value to radians or metres.
    void AddDrive(JointRows& rows, float value, float unit) const;

private:
    Vec3 _axis = kRight;
    Limits _limits;
    Spring _spring;
    Motor _motor;
};

class HingeJoint final : public AxisJoint {
public:
    /// It counts whole turns, so limits may lie beyond 180 degrees.
    float angle() const;

private:
    void TakeHold() override;
    void AddRows(JointRows& rows) override;

    float _lastAngle = 0;
};

class SliderJoint final : public AxisJoint {
public:
    float position() const;

private:
    void AddRows(JointRows& rows) override;
};

}
