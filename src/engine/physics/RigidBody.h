#pragma once

#include "engine/scene/Component.h"

namespace qel {

struct Body;

enum class ForceMode {
    Force,           ///< Newtons, for the length of the next step.
    Acceleration,    ///< Likewise, whatever the mass.
    Impulse,         ///< Newton seconds, at once.
    VelocityChange,  ///< Likewise, whatever the mass.
};

/// Some of the world's axes. In content it is their letters: "xz".
struct Axes {
    bool x = false, y = false, z = false;

    static constexpr Axes All() { return {true, true, true}; }
    bool operator==(const Axes&) const = default;

    void Read(Reader& reader, const Json& json);
};

/// Makes one moving thing of the colliders on and below its object, down to the next rigid body.
///
/// A dynamic body is moved by physics. Setting its transform, or a parent's, teleports it and keeps its velocity.
/// A kinematic body follows its transform, pushes dynamic ones, and ignores forces and velocities that it is given.
/// A value that is not finite is logged and ignored.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    RigidBody();
    ~RigidBody() override;

    /// A change also stops it.
    bool isKinematic() const { return _kinematic; }
    void setKinematic(bool kinematic);

    bool usesGravity() const { return _gravity; }
    void setUsesGravity(bool gravity);

    /// In kilograms.
    float mass() const { return _mass; }
    void setMass(float mass);

    /// The share of its speed that it loses in a second, for small values.
    float drag() const { return _drag; }
    void setDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float drag);

    Axes frozenPosition() const { return _frozenPosition; }
    void setFrozenPosition(Axes axes);
    Axes frozenRotation() const { return _frozenRotation; }
    void setFrozenRotation(Axes axes);

    /// Whether a fast step ends at the first collider or trigger that it would otherwise leap over.
    bool isContinuous() const { return _continuous; }

    /// Whether it is drawn between its last two steps. Hooks and physics never see that pose.
    bool interpolates() const { return _interpolate; }
    void setInterpolates(bool interpolate) { _interpolate = interpolate; }

    /// Of its centre of mass. That of a kinematic body is how it moved in the last step.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);

    /// The axis, with degrees per second as its length, as RotationVector gives it.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 degreesPerSecond);

    /// In the world.
    Vec3 centreOfMass() const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

    /// In newton metres or, for the modes that ignore the mass, in degrees.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// A body that has come to rest costs nothing, and has no OnCollisionStay, until something disturbs it.
    bool isSleeping() const;
    void WakeUp();

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnFieldsChanged() override { Changed(); }

private:
    friend class Joint;
    friend struct Fixture;

    template <class T>
    void Set(T& field, T value);
    void Changed();

    /// Whether a push can have an effect. If so, the body is awake and up to date.
    bool Accepts(Vec3 push);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Axes _frozenPosition;
    Axes _frozenRotation;
    bool _kinematic = false;
    bool _gravity = true;
    bool _continuous = true;
    bool _interpolate = false;
    std::unique_ptr<Body> _body;
};

}
