#pragma once

#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

class Joint;
class RigidBody;

/// A control that is a rigid body on a joint: other things can push it, and can be in its way.
class PhysicsControllable : public DRELK_BaseControllable {
public:
    static void Describe(TypeBuilder<PhysicsControllable>& type);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override { EmitEvents(); }

protected:
    using DRELK_BaseControllable::DRELK_BaseControllable;

    float position() const override { return attach().Measure(_position); }
    void setPosition(float position) override;

    RigidBody& body() const;
    Vec3 localAxis() const { return AxisGrabAttach::DirectionOf(_axis); }

    virtual Joint& AddJoint() = 0;

    /// In degrees or metres per second.
    virtual void SetRate(float rate) = 0;

private:
    Ref<RigidBody> _connectedTo;  ///< What it is mounted on, if that moves.
    float _position = 0;          ///< As of the last step. It tells which turn of a rotator this is.
    float _lockedAt = 0;
};

/// A lever, a wheel or a door, hinged at its object's origin.
class DRELK_PhysicsRotator final : public PhysicsControllable {
public:
    DRELK_PhysicsRotator() : PhysicsControllable({0, 90}) {}

    void OnEnable() override;
    void OnFrame() override;

private:
    AxisGrabAttach& attach() const override;
    Joint& AddJoint() override;
    void SetRate(float rate) override;

    Ref<ControllableSetupListener> _controllableAudio;
    double _initTime = 0;
    bool _initInProgress = false;
};

class PhysicsSlider : public PhysicsControllable {
public:
    PhysicsSlider() : PhysicsControllable({0, 0.3f}) {}

private:
    AxisGrabAttach& attach() const override;
    Joint& AddJoint() override;
    void SetRate(float rate) override;
};

/// A button that a hand or anything else presses in, towards its upper limit, and that comes back out.
class PhysicsPusher final : public PhysicsSlider {
public:
    PhysicsPusher();

    void OnCreate() override;
};

}
