/*
 * Drives a single value, and with it the object's pose, from a hand, a timed glide or leftover
 * speed. While held, the hand's travel adds to a wanted value, which Apply clamps and turns into a
 * pose. After a throw the smoothed speed carries the value on until it fades or meets a limit. A
 * glide takes precedence over the hand, and SetValue, MoveTo and a new grab all cancel both glide
 * and coasting.
 */
#include "toolkit/grab/attach/AxisGrabAttach.h"

#include "engine/xr/Rig.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

constexpr float kSpeedSmoothingSeconds = 0.05f;

/// Of its whole travel, per second.
constexpr float kRestingSpeed = 0.01f;

}

void AxisGrabAttach::Describe(TypeBuilder<AxisGrabAttach>& type)
{
    type.Base<DRELK_BaseGrabAttach>()
        .Field("axis", &AxisGrabAttach::axis)
        .Field("limits", &AxisGrabAttach::limits)
        .Field("coastSeconds", &AxisGrabAttach::coastSeconds)
        .Field("locked", &AxisGrabAttach::locked);
}

const Pose& AxisGrabAttach::home() const
{
    // The local pose at the first call becomes home for good, so that call has to come before the
    // object is moved.
    return _home ? *_home : _home.emplace(transform().localPose());
}

void AxisGrabAttach::Apply(float value)
{
    value = isLimited() ? Clamp(value, limits.x, limits.y) : value;
    // The finite check comes first, so a NaN or infinity never reaches _value. An unchanged value
    // raises no event.
    if (!std::isfinite(value) || std::exchange(_value, value) == value)
        return;
    if (movesObject)
        transform().setLocalPose(PoseAt(value));
    valueChanged.Raise();
}

void AxisGrabAttach::SetValue(float value)
{
    StopMoving();
    Apply(value);
    _wanted = _value;
}

void AxisGrabAttach::MoveTo(float value, float seconds)
{
    StopMoving();
    if (seconds > 0)
        _glide = Glide{_value, value, seconds};
    else
        SetValue(value);
}

void AxisGrabAttach::StopMoving()
{
    _speed = 0;
    _glide.reset();
}

Pose AxisGrabAttach::HandPose() const
{
    // In the parent's space, so that a moving parent carrying the hand along doesn't count as hand
    // travel.
    const Pose pose = hand()->attachPoint().pose();
    const Transform* parent = transform().parent();
    return parent ? Pose{parent->InverseTransformPoint(pose.position), Inverse(parent->rotation()) * pose.rotation}
                  : pose;
}

void AxisGrabAttach::StartGrab()
{
    StopMoving();
    TakeHold();
    _wanted = _value;
    _handPose = HandPose();
}

void AxisGrabAttach::StopGrab(bool thrown)
{
    // Without coasting it rests at once. Otherwise _speed is left as it is, and Coast raises the
    // event later.
    if (!thrown || coastSeconds <= 0 || _speed == 0) {
        _speed = 0;
        cameToRest.Raise();
    }
}

void AxisGrabAttach::FollowHand()
{
    // Updated even while locked or gliding, so that the value doesn't jump by the missed travel
    // afterwards.
    const Pose before = std::exchange(_handPose, HandPose());
    if (_glide || locked)
        return;

    const float from = _value;
    // Kept unclamped, so the hand stays in step with the object. With limits 0 to 90, travel of 30
    // from 80 wants 110 and gives 90; the hand must return 20 before the value falls.
    _wanted += HandTravel(before, _handPose);
    Apply(_wanted);
    // Measured on the clamped value, so pushing against a limit lets the speed die away. A frame
    // of 0.05 s takes over about 63% of the new speed.
    _speed = Lerp(_speed, (_value - from) / Time::delta(), 1 - std::exp(-Time::delta() / kSpeedSmoothingSeconds));
}

/// Tells the rig which way the hand can move the object from where it holds it, and how far, for a hand that cannot
/// feel the way, as at a desk.
void AxisGrabAttach::ShowWay() const
{
    // Following the hand may have handed it on to another control.
    const std::optional<Hand> side = hand() ? hand()->hand() : std::nullopt;
    if (locked || _glide || !side)
        return;

    // How the held point moves for a small change of value, in the parent's space.
    const float change = (isLimited() && limits.y > limits.x ? limits.y - limits.x : 360.f) * 0.001f;
    const Transform* parent = transform().parent();
    const Vec3 held = parent ? parent->InverseTransformPoint(heldPoint()) : heldPoint();
    const Vec3 moved = PoseAt(_value + change) * (Inverse(PoseAt(_value)) * held);
    const Vec3 step = moved - held;

    // A key turns with the wrist, and not as the hand moves.
    if (Length(step) < 1e-6f || HandTravel(_handPose, {_handPose.position + step, _handPose.rotation}) <= 0)
        return;
    const Vec3 way = parent ? parent->TransformVector(step) : step;
    const float metresPerUnit = Length(way) / change;
    // Distance left towards each limit: at 30 within 0 to 90, with 0.01 m per unit, 0.3 m and 0.6
    // m.
    const Vec2 room = isLimited() ? glm::max(Vec2(_value - limits.x, limits.y - _value) * metresPerUnit, Vec2())
                                  : Vec2(std::numeric_limits<float>::infinity());
    Rig::Get().Guide(*side, {heldPoint(), Normalised(way), room, turns() ? metresPerUnit : 0});
}

void AxisGrabAttach::Coast()
{
    const float wanted = _value + _speed * Time::delta();
    // The decay makes the whole coast about speed times coastSeconds: 90 per second with 0.5 s
    // runs on for some 45 units.
    _speed *= locked || coastSeconds <= 0 ? 0 : std::exp(-Time::delta() / coastSeconds);
    if (!locked)
        Apply(wanted);
    // A difference means that a limit or the lock held the value back, which ends the coast.
    if (_value != wanted || std::abs(_speed) <= kRestingSpeed * (limits.y - limits.x)) {
        _speed = 0;
        cameToRest.Raise();
    }
}

void AxisGrabAttach::OnFrame()
{
    // A paused frame has no duration, and FollowHand divides by it.
    if (Time::delta() == 0)
        return;

    if (KeepHold()) {
        FollowHand();
        ShowWay();
    } else if (_speed != 0)
        Coast();

    if (_glide) {
        _glide->elapsed += Time::delta();
        // Copied, and reset before Apply, so that a valueChanged handler can start the next glide
        // without losing it here.
        const Glide glide = *_glide;
        if (glide.elapsed >= glide.seconds)
            _glide.reset();
        Apply(_glide ? SmoothStep(glide.from, glide.to, glide.elapsed / glide.seconds) : glide.to);
        _wanted = _value;
    }
}

}
