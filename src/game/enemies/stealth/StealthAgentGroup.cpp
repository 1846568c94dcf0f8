/*
 * Keeps one shared alert level for a group of agents and plays the matching timeline. OnCreate
 * hands the group to its members, and OnFrame then polls their levels and calls SwitchLevel.
 * Independently of that, a member can call AlertGroup to pass its target to the whole group.
 */
#include "game/enemies/stealth/StealthAgentGroup.h"

#include "engine/timeline/PlayableDirector.h"
#include "game/enemies/stealth/StealthAgent.h"

namespace qel {

void StealthAgentGroup::Describe(TypeBuilder<StealthAgentGroup>& type)
{
    using T = StealthAgentGroup;
    type.Field("_group", &T::_group)
        .Field("_normalTimeline", &T::_normalTimeline)
        .Field("_spottedTimeline", &T::_spottedTimeline)
        .Field("_alertedTimeline", &T::_alertedTimeline);
}

void StealthAgentGroup::OnCreate()
{
    for (const Ref<StealthAgent>& member : _group)
        if (member)
            member->SetGroup(this);
    SwitchLevel(AlertLevel::Normal);
}

void StealthAgentGroup::OnFrame()
{
    int level = 0;
    for (const Ref<StealthAgent>& member : _group)
        if (member)
            level = std::max(level, member->alertLevel());
    // Switching only on a change matters: SwitchLevel stops and replays the timeline, so calling
    // it every frame would keep restarting it.
    if (AlertLevel(level) != _currentAlertLevel)
        SwitchLevel(AlertLevel(level));
}

void StealthAgentGroup::SwitchLevel(AlertLevel level)
{
    for (const Ref<PlayableDirector>* director : {&_normalTimeline, &_spottedTimeline, &_alertedTimeline})
        if (*director)
            (*director)->Stop();
    const Ref<PlayableDirector>& play = level == AlertLevel::Alert     ? _alertedTimeline
                                        : level == AlertLevel::Spotted ? _spottedTimeline
                                                                       : _normalTimeline;
    if (play)
        play->Play();
    _currentAlertLevel = level;
}

void StealthAgentGroup::AlertGroup(StealthObject* target)
{
    // The member that raised the alarm is in this list too and gets the call as well.
    for (const Ref<StealthAgent>& member : _group)
        if (member)
            member->AlertToTarget(target);
}

}
