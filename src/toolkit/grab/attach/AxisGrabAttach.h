#pragma once

#include "engine/system/Event.h"
#include "toolkit/grab/attach/DRELK_BaseGrabAttach.h"

namespace qel {

/// Moves the object with one degree of freedom: about or along one of its own axes, from where it was placed.
class AxisGrabAttach : public DRELK_BaseGrabAttach {
public:
    enum class Axis { X, Y, Z };

    static void Describe(TypeBuilder<AxisGrabAttach>& type);
    static Vec3 DirectionOf(Axis axis) { return axis == Axis::X ? kRight : axis == Axis::Y ? kUp : kForward; }

    Axis axis = Axis::Y;
    Vec2 limits{-180, 180};
    float coastSeconds = 0;  ///< How long it takes to lose most of its speed once it is let go.
    bool locked = false;     ///< Against the hand. It can still be set.

    /// False leaves the object to somebody else, and makes `value` only a report of where the hand wants it.
    bool movesObject = true;

    Event<> valueChanged;

    /// It has been let go and has finished coasting.
    Event<> cameToRest;

    /// In degrees or metres.
    float value() const { return _value; }

    /// Also ends any coasting or glide.
    void SetValue(float value);

    /// Glides there. A hand that takes hold interrupts it.
    void MoveTo(float value, float seconds);
    void StopMoving();

    /// The local pose that a value stands for.
    virtual Pose PoseAt(float value) const = 0;

    /// The value that the object's present pose stands for. Of several, the one nearest to `guess`.
    virtual float Measure(float guess) const = 0;

    void OnFrame() override;

protected:
    /// How far the hand has moved it since the last call. Both poses are in the object's parent's space.
    virtual float HandTravel(const Pose& before, const Pose& now) const = 0;
    virtual bool isLimited() const { return true; }
    /// Whether its value is an angle, in degrees, rather than a length.
    virtual bool turns() const { return false; }

    /// Its local pose at the value 0.
    const Pose& home() const;

private:
    struct Glide {
        float from, to, seconds, elapsed = 0;
    };

    void StartGrab() override;
    void StopGrab(bool thrown) override;

    Pose HandPose() const;
    void FollowHand();
    void ShowWay() const;
    void Coast();
    void Apply(float value);

    mutable std::optional<Pose> _home;
    float _value = 0;
    float _wanted = 0;  ///< Where the hand has it, limits aside, so that it is still in the hand when that comes back.
    float _speed = 0;
    Pose _handPose;
    std::optional<Glide> _glide;
};

}
