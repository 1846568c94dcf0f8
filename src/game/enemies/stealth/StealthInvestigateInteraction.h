/*
 * Holds one completion flag, which a finished investigation sets and disabling the component
 * clears; Reset leaves it alone, so a completed interaction stays complete through a Reset.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/interaction/Interaction.h"

namespace qel {

/// Completes once a stealth agent has finished investigating its object.
class StealthInvestigateInteraction final : public Component, public Interaction {
public:
    static void Describe(TypeBuilder<StealthInvestigateInteraction>& type);

    void StealthAgentInvestigateCompleted();

    bool isInteractionComplete() const override { return _complete; }
    void Reset() override {}

    void OnDisable() override;

private:
    bool _complete = false;
};

}
