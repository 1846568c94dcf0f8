#pragma once

#include "game/scripting/ObjectEntry.h"
#include "game/scripting/TimelineAction.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class Interaction;
class InteractionTriggerBehaviour;

/// Waits for the player to complete interactions, or to undo them. It hears of them under a paused director too.
struct InteractionTriggerAsset final : TimelineAssetBase<InteractionTriggerBehaviour> {
    enum class TriggerState { Complete, Uncomplete };

    static void Describe(TypeBuilder<InteractionTriggerAsset>& type);

    std::vector<ObjectEntry> _interaction;  ///< A list of interactions which controls this behaviour.

    // Completion Response

    TriggerState _triggerState = TriggerState::Complete;

    /// If checked, all interactions in the list need to be complete in order for actions to be taken. If unchecked,
    /// only one interaction needs to be complete.
    bool _requireAllInteractions = false;
    bool _pauseUntilInteractionsComplete = false;
    TimelineAction _onComplete;

    // Progress Response

    bool _resumeOnProgressStart = false;
    bool _pauseOnProgressEnd = false;
    TimelineAction _onProgressStart;
    TimelineAction _onProgressEnd;
};

class InteractionTriggerBehaviour final : public TimelineBehaviour<InteractionTriggerAsset> {
public:
    /// Adopts what it does when its condition is met. The action belongs to its asset.
    void SetAction(TimelineAction& action);

private:
    struct Completion {
        Ref<Interaction> interaction;
        bool isComplete;
    };

    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourPlay(const PlayableFrame& frame) override;
    void OnPlayableDestroy() override { UnsubscribeFromAll(); }

    void Subscribe(Interaction& interaction);
    void Unsubscribe(Interaction& interaction);
    void UnsubscribeFromAll();

    void OnChanged(const Interaction& interaction, bool isComplete);
    void OnProgressStart();
    void OnProgressStop();

    bool isConditionMet() const;
    void PerformAction();

    std::vector<Ref<Object>> _interactionList;
    std::vector<Completion> _complete;  ///< Read afresh whenever it starts playing. In between it follows the events.
    bool _jumpOnComplete = true;
    TimelineAction* _action = nullptr;
};

}
