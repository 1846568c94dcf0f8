/*
 * Listens for the end of the interaction beside it, then plays a sound if one is set, waits, and
 * jumps to the title scene.
 */
#include "game/core/checkpoints/InteractionLoadFrontEnd.h"

#include "engine/sound/AudioSource.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/interaction/Interaction.h"

namespace qel {

void InteractionLoadFrontEnd::Describe(TypeBuilder<InteractionLoadFrontEnd>& type)
{
    type.Field("m_audioSource", &InteractionLoadFrontEnd::m_audioSource)
        .Field("m_loadDelay", &InteractionLoadFrontEnd::m_loadDelay);
}

void InteractionLoadFrontEnd::OnCreate()
{
    m_interaction = GetComponent<Interaction>();
    if (m_interaction)
        m_interaction->onInteractionComplete.Add(this, &InteractionLoadFrontEnd::OnComplete);
    else
        Log::Error(*this, "There is no interaction on {}", name());
}

void InteractionLoadFrontEnd::OnComplete()
{
    // The exchange returns the old value, so the first completion starts the routine and later
    // ones do nothing.
    if (!std::exchange(m_loading, true))
        StartRoutine(LoadFrontEnd());
}

Routine InteractionLoadFrontEnd::LoadFrontEnd()
{
    if (m_audioSource)
        m_audioSource->Play();
    if (m_loadDelay > 0)
        co_await Seconds(m_loadDelay);
    // The last argument makes "Start" the game state's current checkpoint after the jump.
    StageCheckpoint::JumpToSceneWithCheckpoint("Frontend", "Start", true);
}

}
