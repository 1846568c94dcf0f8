#pragma once

#include "engine/math/Rotation.h"
#include "engine/system/Tracked.h"

namespace qel {

class Object;

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Where an object is. A value that is not finite is logged and ignored.
class Transform final : public Tracked {
public:
    explicit Transform(Object& object) : _object(object) {}

    Object& object() const { return _object; }
    std::string DebugName() const override;

    /// Null at the top of a scene.
    Transform* parent() const;
    Transform& root();

    /// Null moves it to the top of its scene. A move under itself is logged and ignored.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);

    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    Vec3 localPosition() const { return _local.position; }
    Quat localRotation() const { return _local.rotation; }
    Vec3 localEulerAngles() const { return EulerAngles(_local.rotation); }
    Vec3 localScale() const { return _localScale; }
    const Pose& localPose() const { return _local; }

    void setLocalPosition(Vec3 position) { setLocalPose({position, _local.rotation}); }
    void setLocalRotation(Quat rotation) { setLocalPose({_local.position, rotation}); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Euler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalPose(const Pose& pose);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Pose pose() const { return {position(), rotation()}; }

    /// Along its own axes. Only an estimate where a stretched parent shears it.
    Vec3 scale() const;

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(Euler(degrees)); }
    void setPose(const Pose& pose);
    void setScale(Vec3 scale);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// From its own space to the world.
    const Mat4& matrix() const { return world().matrix; }

    // A point is moved, turned and scaled, a vector is turned and scaled, and a direction is only turned.
    Vec3 TransformPoint(Vec3 point) const { return Vec3(matrix() * Vec4(point, 1)); }
    Vec3 TransformVector(Vec3 vector) const { return Mat3(matrix()) * vector; }
    Vec3 TransformDirection(Vec3 direction) const { return rotation() * direction; }
    Vec3 InverseTransformPoint(Vec3 point) const { return InverseTransformVector(point - position()); }
    Vec3 InverseTransformVector(Vec3 vector) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(rotation()) * direction; }

    /// By an offset in the world.
    void Translate(Vec3 offset) { setPosition(position() + offset); }

    /// About its own axes.
    void Rotate(Quat turn) { setLocalRotation(_local.rotation * turn); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp) { setRotation(LookRotation(target - position(), up)); }

private:
    friend Object;

    struct InWorld {
        Mat4 matrix;
        Quat rotation;
    };

    const InWorld& world() const
    {
        if (_stale)
            Refresh();
        return _world;
    }

    void Refresh() const;
    void Moved();

    Object& _object;
    Pose _local;
    Vec3 _localScale{1};
    mutable InWorld _world;
    mutable bool _stale = true;
};

}
