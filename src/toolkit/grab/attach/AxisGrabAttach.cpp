#include "toolkit/grab/attach/AxisGrabAttach.h"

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
    return _home ? *_home : _home.emplace(transform().localPose());
}

void AxisGrabAttach::Apply(float value)
{
    value = isLimited() ? Clamp(value, limits.x, limits.y) : value;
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
    if (!thrown || coastSeconds <= 0 || _speed == 0) {
        _speed = 0;
        cameToRest.Raise();
    }
}

void AxisGrabAttach::FollowHand()
{
    const Pose before = std::exchange(_handPose, HandPose());
    if (_glide || locked)
        return;

    const float from = _value;
    _wanted += HandTravel(before, _handPose);
    Apply(_wanted);
    _speed = Lerp(_speed, (_value - from) / Time::delta(), 1 - std::exp(-Time::delta() / kSpeedSmoothingSeconds));
}

void AxisGrabAttach::Coast()
{
    const float wanted = _value + _speed * Time::delta();
    _speed *= locked || coastSeconds <= 0 ? 0 : std::exp(-Time::delta() / coastSeconds);
    if (!locked)
        Apply(wanted);
    if (_value != wanted || std::abs(_speed) <= kRestingSpeed * (limits.y - limits.x)) {
        _speed = 0;
        cameToRest.Raise();
    }
}

void AxisGrabAttach::OnFrame()
{
    if (Time::delta() == 0)
        return;

    if (KeepHold())
        FollowHand();
    else if (_speed != 0)
        Coast();

    if (_glide) {
        _glide->elapsed += Time::delta();
        const Glide glide = *_glide;
        if (glide.elapsed >= glide.seconds)
            _glide.reset();
        Apply(_glide ? SmoothStep(glide.from, glide.to, glide.elapsed / glide.seconds) : glide.to);
        _wanted = _value;
    }
}

}
