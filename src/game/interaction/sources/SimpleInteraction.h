#pragma once

#include "engine/scene/Component.h"
#include "game/interaction/Interaction.h"

namespace qel {

/// The base of an interaction that is a component and keeps its completion in a flag.
class SimpleInteraction : public Component, public Interaction {
public:
    bool isInteractionComplete() const override { return _complete; }
    void Reset() override { _complete = false; }

protected:
    /// Both set the state, and then raise the event.
    void Complete(Tracked& sender)
    {
        _complete = true;
        onInteractionComplete.Raise(&sender, *this);
    }

    void Uncomplete(Tracked& sender)
    {
        _complete = false;
        onInteractionUncomplete.Raise(&sender, *this);
    }

    bool _complete = false;
};

}
