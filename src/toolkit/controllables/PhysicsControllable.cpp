/*
 * Drives a jointed rigid body by setting its velocity, while the grab attachment only works out
 * where the hand wants it. In each physics step the position is measured from the body, a target
 * is chosen from the lock, the hand or the settling position, and the gap becomes a rate. Derived
 * classes supply the joint and turn that rate into motion about or along the axis. Events are
 * raised once a frame, apart from the physics steps.
 */
#include "toolkit/controllables/PhysicsControllable.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "toolkit/grab/attach/DRELK_RotateTransformGrabAttach.h"
#include "toolkit/grab/attach/MoveTransformGrabAttach.h"

namespace qel {
namespace {

/// How much of the gap to the hand is closed in each step. All of it would fight the solver.
constexpr float kStiffness = 0.6f;

/// Of its whole travel.
constexpr float kCloseEnough = 0.001f;

// How long after being enabled a rotator lets its listener take movement for settling.
constexpr double kSetupSeconds = 2;

}

void PhysicsControllable::Describe(TypeBuilder<PhysicsControllable>& type)
{
    type.Base<DRELK_BaseControllable>().Field("connectedTo", &PhysicsControllable::_connectedTo);
}

RigidBody& PhysicsControllable::body() const
{
    return object().GetOrAddComponent<RigidBody>();
}

void PhysicsControllable::OnCreate()
{
    if (!GetComponent<RigidBody>()) {
        body().setUsesGravity(false);
        // Only a body added here gets this drag. Coasting for 2 seconds gives 0.5, and the floor
        // of 0.05 keeps a coast of zero from dividing by zero and gives 20.
        body().setDrag(1 / std::max(_coastSeconds, 0.05f));
        body().setAngularDrag(1 / std::max(_coastSeconds, 0.05f));
    }
    Joint& joint = AddJoint();
    joint.setConnectedBody(_connectedTo.get());

    attach().movesObject = false;
    DRELK_BaseControllable::OnCreate();
}

void PhysicsControllable::setPosition(float position)
{
    attach().SetValue(position);
    // Read back from the attachment, so that the pose follows the value it holds. A locked control
    // is from now on held at this new place.
    _position = _lockedAt = attach().value();
    transform().setLocalPose(attach().PoseAt(_position));
    SetRate(0);
}

void PhysicsControllable::OnPhysicsStep()
{
    _position = position();
    if (!isLocked())
        _lockedAt = _position;

    const bool isHeld = IsGrabbed();
    // The lock comes before the hand, so a locked control is driven back to where it was locked
    // even while it is held.
    const std::optional<float> target = isLocked() ? _lockedAt : isHeld ? attach().value() : SettlingPosition();
    // Until a hand takes it, the attachment follows the body, so a grab starts from where the body
    // really is.
    if (!isHeld)
        attach().SetValue(_position);

    const float gap = target.value_or(_position) - _position;
    // A free control that is close enough, or has nowhere to go, is left to its own velocity;
    // setting a rate of zero here would stop its coasting.
    if (isHeld || std::abs(gap) > kCloseEnough * (_limits.y - _limits.x))
        SetRate(gap *
                (isHeld || isLocked() ? kStiffness / Time::delta() : 3 / std::max(_settleSeconds, 3 * Time::delta())));
}

AxisGrabAttach& DRELK_PhysicsRotator::attach() const
{
    return object().GetOrAddComponent<DRELK_RotateTransformGrabAttach>();
}

Joint& DRELK_PhysicsRotator::AddJoint()
{
    auto& hinge = object().AddComponent<HingeJoint>();
    hinge.setAxis(localAxis());
    hinge.setLimits({_limits.x, _limits.y});
    return hinge;
}

void DRELK_PhysicsRotator::SetRate(float rate)
{
    const Vec3 spin = transform().TransformDirection(localAxis()) * rate;
    body().setAngularVelocity(spin);
    // The body turns about its object's origin, so its centre of mass must move along the matching
    // arc. The spin is in degrees and is turned into radians for this.
    body().setVelocity(Cross(spin * Radians(1), body().centreOfMass() - transform().position()));
}

void DRELK_PhysicsRotator::OnEnable()
{
    _controllableAudio = GetComponent<ControllableSetupListener>();
    if (_controllableAudio) {
        _controllableAudio->OnStartInit();
        _initTime = Time::now();
        _initInProgress = true;
    }
}

void DRELK_PhysicsRotator::OnFrame()
{
    PhysicsControllable::OnFrame();
    if (_initInProgress && Time::now() > _initTime + kSetupSeconds) {
        if (_controllableAudio)
            _controllableAudio->OnFinishInit();
        _initInProgress = false;
    }
}

AxisGrabAttach& PhysicsSlider::attach() const
{
    return object().GetOrAddComponent<MoveTransformGrabAttach>();
}

Joint& PhysicsSlider::AddJoint()
{
    auto& rail = object().AddComponent<SliderJoint>();
    rail.setAxis(localAxis());
    rail.setLimits({_limits.x, _limits.y});
    return rail;
}

void PhysicsSlider::SetRate(float rate)
{
    body().setVelocity(transform().TransformDirection(localAxis()) * rate);
}

PhysicsPusher::PhysicsPusher()
{
    _limits = {0, 0.02f};
    // With the default pull over the whole travel, this brings it back out from wherever it was
    // pressed to.
    _restingPosition = 0;
}

void PhysicsPusher::OnCreate()
{
    PhysicsSlider::OnCreate();
    GetControlInteractableObject().isGrabbable = false;
}

}
