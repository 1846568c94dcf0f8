#pragma once

#include "engine/system/Event.h"

namespace qel {

class Interaction;

/// Raised with whatever caused it, which may be null, and with the interaction itself.
using InteractionCompleteEventHandler = Event<Tracked*, Interaction&>;

/// How a puzzle step that the player can finish reports its finishing. A component implements it, one to an object.
class Interaction {
public:
    virtual ~Interaction() = default;

    /// Some raise it again while they are complete. A repeat counts as a completion.
    InteractionCompleteEventHandler onInteractionComplete;
    InteractionCompleteEventHandler onInteractionUncomplete;

    /// Only of an interaction that runs for a while.
    InteractionCompleteEventHandler onInteractionProgressStart;
    InteractionCompleteEventHandler onInteractionProgressStop;

    virtual bool isInteractionComplete() const = 0;
    virtual bool interactionProgressing() const { return false; }

    /// Clears the completed state, where that is possible, without raising an event.
    virtual void Reset() = 0;
};

}
