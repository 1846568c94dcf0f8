/*
 * Keeps an occlusion portal and two lists of renderers in step. The first frame records which
 * renderers are enabled, and opening and closing then work from those records. Opening switches on
 * the first list and closing switches off the second, so a renderer has to be under both to follow
 * the portal both ways.
 */
#include "game/effects/visibility/QuestOcclusionPortal.h"

#include "engine/render/OcclusionPortal.h"
#include "engine/render/Renderer.h"
#include "game/core/state/GameState.h"

namespace qel {

void QuestOcclusionPortal::Describe(TypeBuilder<QuestOcclusionPortal>& type)
{
    using T = QuestOcclusionPortal;
    type.Field("disableRenderersOnStart", &T::disableRenderersOnStart)
        .Field("checkpointToIgnoreDisable", &T::checkpointToIgnoreDisable)
        .Field("objsToEnableOnOpen", &T::objsToEnableOnOpen)
        .Field("objsToDisableOnClose", &T::objsToDisableOnClose);
}

void QuestOcclusionPortal::OnFirstFrame()
{
    occlusionPortal = GetComponent<OcclusionPortal>();
    // Both records come before the switch below. Taken after it, they would hold those renderers
    // as disabled, and OpenPortal would pass them over.
    Record(objsToEnableOnOpen, rendererEnableInitState);
    Record(objsToDisableOnClose, rendererDisableInitState);

    // Without a game state or a checkpoint reached, no checkpoint is current, and none is this one.
    const GameState* state = GameState::instance();
    const bool atCheckpoint =
        state && state->currentCheckpoint() && state->GetCurrentCheckpointName() == checkpointToIgnoreDisable;
    if (disableRenderersOnStart && atCheckpoint)
        SwitchThoseEnabled(rendererEnableInitState, false);
}

void QuestOcclusionPortal::OpenPortal()
{
    if (occlusionPortal)
        occlusionPortal->isOpen = true;
    SwitchThoseEnabled(rendererEnableInitState, true);
}

void QuestOcclusionPortal::ClosePortal()
{
    if (occlusionPortal)
        occlusionPortal->isOpen = false;
    SwitchThoseEnabled(rendererDisableInitState, false);
}

void QuestOcclusionPortal::Record(const std::vector<Ref<Object>>& roots, InitialStates& states)
{
    for (const Ref<Object>& root : roots) {
        if (!root)
            continue;
        // Roots may overlap: a renderer found under two of them is recorded once, with the state
        // seen first.
        for (Renderer* renderer : root->GetComponentsInChildren<Renderer>())
            if (!std::ranges::count(states, Ref(*renderer), &InitialStates::value_type::first))
                states.emplace_back(*renderer, renderer->isEnabled());
    }
}

// A renderer that was disabled when recorded is left alone, so opening the portal does not reveal
// what was meant to start hidden. One destroyed since then is skipped.
void QuestOcclusionPortal::SwitchThoseEnabled(const InitialStates& states, bool enable)
{
    for (const auto& [renderer, wasEnabled] : states)
        if (renderer && wasEnabled)
            renderer->setEnabled(enable);
}

}
