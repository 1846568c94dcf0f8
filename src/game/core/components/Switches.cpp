/*
 * Switches an object off after a delay, and turns the player's passage through a trigger into
 * events.
 */
#include "game/core/components/Switches.h"

#include "engine/physics/Collider.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {

void DisableTimer::Describe(TypeBuilder<DisableTimer>& type)
{
    type.Field("disableTime", &DisableTimer::disableTime);
}

Routine DisableTimer::Countdown()
{
    co_await Seconds(disableTime);
    // Tested after the wait, so a time of zero or less leaves the object on.
    if (disableTime > 0)
        object().SetActive(false);
}

void DoorCloseTrigger::Describe(TypeBuilder<DoorCloseTrigger>& type)
{
    type.Field("disableOnTrigger", &DoorCloseTrigger::disableOnTrigger)
        .Field("triggerEnterEvent", &DoorCloseTrigger::triggerEnterEvent)
        .Field("triggerExitEvent", &DoorCloseTrigger::triggerExitEvent);
}

void DoorCloseTrigger::OnTriggerEnter(Collider& other)
{
    // The PlayerObject must be on the collider's own object; other colliders are ignored.
    if (!other.GetComponent<PlayerObject>())
        return;
    triggerEnterEvent.Raise();
    // Disables this component alone; its object stays active.
    if (disableOnTrigger)
        setEnabled(false);
}

void DoorCloseTrigger::OnTriggerExit(Collider& other)
{
    if (other.GetComponent<PlayerObject>())
        triggerExitEvent.Raise();
}

}
