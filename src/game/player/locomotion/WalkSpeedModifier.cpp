/*
 * Keeps the top speeds of the slide actions in step with the zones the body is in. Zones push and
 * pop themselves on a shared list, and each change makes the current modifier work out the speeds
 * afresh from its own base values, so scales never pile up. The list is kept even while there is
 * no modifier.
 */
#include "game/player/locomotion/WalkSpeedModifier.h"

#include "engine/physics/Collider.h"
#include "game/player/locomotion/VaskSlideObjectControlAction.h"

namespace qel {
namespace {

bool IsBody(const Collider& collider)
{
    return collider.name().find("BodyCollider") != std::string::npos;
}

}

void WalkSpeedZone::Describe(TypeBuilder<WalkSpeedZone>& type)
{
    type.Field("_useFixedSpeed", &WalkSpeedZone::_useFixedSpeed)
        .Field("_fixedSpeed", &WalkSpeedZone::_fixedSpeed)
        .Field("_speedMultiplier", &WalkSpeedZone::_speedMultiplier);
}

void WalkSpeedZone::OnTriggerEnter(Collider& other)
{
    if (IsBody(other))
        WalkSpeedModifier::Push(*this);
}

void WalkSpeedZone::OnTriggerExit(Collider& other)
{
    if (IsBody(other))
        WalkSpeedModifier::Pop(*this);
}

void WalkSpeedZone::OnDisable()
{
    // A zone is listed once for each body collider that entered it, so one Pop may not be enough.
    while (WalkSpeedModifier::IsIn(*this))
        WalkSpeedModifier::Pop(*this);
}

void WalkSpeedModifier::Describe(TypeBuilder<WalkSpeedModifier>& type)
{
    using T = WalkSpeedModifier;
    type.Field("_yAxisWalkControl", &T::_yAxisWalkControl)
        .Field("_xAxisWalkControl", &T::_xAxisWalkControl)
        .Field("_speedForward", &T::_speedForward)
        .Field("_speedBackward", &T::_speedBackward)
        .Field("_speedStrafe", &T::_speedStrafe);
}

void WalkSpeedModifier::OnEnable()
{
    *_instance = this;
    // Zones may have been entered before this modifier was enabled.
    SetWalkSpeeds();
}

void WalkSpeedModifier::OnDisable()
{
    // Another modifier may have taken over already, and must stay the current one.
    if (instance() == this)
        *_instance = nullptr;
}

void WalkSpeedModifier::Push(WalkSpeedZone& zone)
{
    _currentZone->emplace_back(zone);
    if (instance())
        instance()->SetWalkSpeeds();
}

void WalkSpeedModifier::Pop(WalkSpeedZone& zone)
{
    // Erasing needs a found entry, so a late exit from a zone that was already removed does
    // nothing here.
    if (IsIn(zone))
        _currentZone->erase(std::find(_currentZone->begin(), _currentZone->end(), &zone));
    if (instance())
        instance()->SetWalkSpeeds();
}

void WalkSpeedModifier::SetWalkSpeeds()
{
    // Dead references must go first, since the last entry decides the speed.
    std::erase(*_currentZone, nullptr);
    const WalkSpeedZone* zone = _currentZone->empty() ? nullptr : _currentZone->back().get();
    float scale = (zone ? zone->speedMultiplier() : 1) * settingsMultiplier();
    // A fixed speed is the forward one, and the others keep their proportion to it. With base
    // speeds of 2, 1 and 0.8, a fixed speed of 1 gives 1, 0.5 and 0.4.
    if (zone && zone->useFixedSpeed())
        scale = _speedForward != 0 ? zone->fixedSpeed() / _speedForward : 0;

    if (_yAxisWalkControl) {
        _yAxisWalkControl->maximumSpeedPositive = scale * _speedForward;
        _yAxisWalkControl->maximumSpeedNegative = scale * _speedBackward;
    }
    if (_xAxisWalkControl)
        _xAxisWalkControl->maximumSpeedPositive = _xAxisWalkControl->maximumSpeedNegative = scale * _speedStrafe;
}

}
