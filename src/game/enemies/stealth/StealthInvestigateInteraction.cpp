/*
 * Sets a completion flag and raises the matching event when an investigation ends, and clears it
 * with the opposite event on disable. The flag changes before the event, so listeners read the new
 * state.
 */
#include "game/enemies/stealth/StealthInvestigateInteraction.h"

namespace qel {

void StealthInvestigateInteraction::Describe(TypeBuilder<StealthInvestigateInteraction>& type)
{
    using T = StealthInvestigateInteraction;
    type.Operation("StealthAgentInvestigateCompleted", &T::StealthAgentInvestigateCompleted);
}

void StealthInvestigateInteraction::StealthAgentInvestigateCompleted()
{
    _complete = true;
    onInteractionComplete.Raise(this, *this);
}

void StealthInvestigateInteraction::OnDisable()
{
    _complete = false;
    onInteractionUncomplete.Raise(this, *this);
}

}
