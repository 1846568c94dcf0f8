/*
 * Maps the limit events of a controllable to three switch positions and raises the matching event
 * only when the position changes. Reaching a limit means on or off, and leaving either limit means
 * limbo.
 */
#include "game/interaction/sources/SwitchInteractionHelper.h"

#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

void SwitchInteractionHelper::Describe(TypeBuilder<SwitchInteractionHelper>& type)
{
    using T = SwitchInteractionHelper;
    type.Field("m_OnSwitchOn", &T::m_OnSwitchOn)
        .Field("m_OnSwitchOff", &T::m_OnSwitchOff)
        .Field("m_OnSwitchLimbo", &T::m_OnSwitchLimbo)
        .Field("_controllable", &T::_controllable)
        .Field("_switchStartPosition", &T::_switchStartPosition);
}

void SwitchInteractionHelper::OnCreate()
{
    if (!_controllable)
        _controllable = GetComponent<DRELK_BaseControllable>();
    if (!_controllable)
        return Log::Error(object(), "SwitchInteractionHelper: {0} is missing a DRELK_BaseControllable!", name());

    const auto limbo = [this] { MoveTo(SwitchPosition::Limbo, m_OnSwitchLimbo); };
    _controllable->maxLimitReached.Add(this, [this] { MoveTo(SwitchPosition::MaxValue, m_OnSwitchOn); });
    _controllable->minLimitReached.Add(this, [this] { MoveTo(SwitchPosition::MinValue, m_OnSwitchOff); });
    _controllable->maxLimitExited.Add(this, limbo);
    _controllable->minLimitExited.Add(this, limbo);
    // Sets the start without raising an event. From the default MaxValue, a first maxLimitReached
    // raises nothing, while a first minLimitReached raises m_OnSwitchOff.
    _currentSwitchPosition = _switchStartPosition;
}

void SwitchInteractionHelper::MoveTo(SwitchPosition position, const SwitchInteractionEvent& event)
{
    // The new position is stored before the event is raised, and the old one is compared with it,
    // so a repeated report is dropped.
    if (std::exchange(_currentSwitchPosition, position) != position)
        event.Raise();
}

}
