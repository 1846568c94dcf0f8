/*
 * Watches a list of interactions and performs an action once enough of them are in the wanted
 * state. Each time the clip starts playing, it reads their current states into _complete and
 * subscribes to their events, which keep those entries up to date afterwards. The condition is
 * tested right after that reading and again on each change. Progress events take a separate path,
 * with actions of their own that may resume or pause the director.
 */
#include "game/scripting/interaction/InteractionTriggerAsset.h"

#include "game/interaction/Interaction.h"

namespace qel {

void InteractionTriggerAsset::Describe(TypeBuilder<InteractionTriggerAsset>& type)
{
    using T = InteractionTriggerAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_interaction", &T::_interaction)
        .Field("_triggerState", &T::_triggerState)
        .Field("_requireAllInteractions", &T::_requireAllInteractions)
        .Field("_pauseUntilInteractionsComplete", &T::_pauseUntilInteractionsComplete)
        .Field("_onComplete", &T::_onComplete)
        .Field("_resumeOnProgressStart", &T::_resumeOnProgressStart)
        .Field("_pauseOnProgressEnd", &T::_pauseOnProgressEnd)
        .Field("_onProgressStart", &T::_onProgressStart)
        .Field("_onProgressEnd", &T::_onProgressEnd);
}

void InteractionTriggerBehaviour::SetAction(TimelineAction& action)
{
    _action = &action;
    action.setBehaviour(*this);
}

void InteractionTriggerBehaviour::OnInitialize()
{
    _interactionList = ResolveObjects(asset()._interaction, director());
    // With Uncomplete this is false, and isConditionMet then looks for entries that are not
    // complete.
    _jumpOnComplete = asset()._triggerState == InteractionTriggerAsset::TriggerState::Complete;
    SetAction(asset()._onComplete);
}

void InteractionTriggerBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (asset()._pauseUntilInteractionsComplete && !wasLeft())
        director().Pause();
}

void InteractionTriggerBehaviour::OnBehaviourPlay(const PlayableFrame& frame)
{
    TimelineBehaviour::OnBehaviourPlay(frame);

    // Has to come before the clear, because _complete is the record of which interactions hold
    // handlers of this behaviour.
    UnsubscribeFromAll();
    _complete.clear();
    for (const Ref<Object>& object : _interactionList) {
        if (auto* interaction = object ? object->GetComponent<Interaction>() : nullptr) {
            // The handlers hear only of later changes, so an interaction that is already complete
            // must be read here.
            _complete.push_back({interaction, interaction->isInteractionComplete()});
            Subscribe(*interaction);
        }
    }
    // The condition may hold from the start, in which case no event need come to set off the
    // action.
    if (isConditionMet() && !wasLeft())
        PerformAction();
}

void InteractionTriggerBehaviour::Subscribe(Interaction& interaction)
{
    Unsubscribe(interaction);  // It may be listed twice.
    interaction.onInteractionComplete.Add(this, [this](Tracked*, Interaction& which) { OnChanged(which, true); });
    interaction.onInteractionUncomplete.Add(this, [this](Tracked*, Interaction& which) { OnChanged(which, false); });
    interaction.onInteractionProgressStart.Add(this, &InteractionTriggerBehaviour::OnProgressStart);
    interaction.onInteractionProgressStop.Add(this, &InteractionTriggerBehaviour::OnProgressStop);
}

void InteractionTriggerBehaviour::Unsubscribe(Interaction& interaction)
{
    interaction.onInteractionComplete.RemoveAll(this);
    interaction.onInteractionUncomplete.RemoveAll(this);
    interaction.onInteractionProgressStart.RemoveAll(this);
    interaction.onInteractionProgressStop.RemoveAll(this);
}

void InteractionTriggerBehaviour::UnsubscribeFromAll()
{
    for (const Completion& entry : _complete)
        if (entry.interaction)
            Unsubscribe(*entry.interaction);
}

void InteractionTriggerBehaviour::OnChanged(const Interaction& interaction, bool isComplete)
{
    // The loop does not stop at the first match: an object listed twice has two entries, and a
    // stale one would spoil the test for all.
    for (Completion& entry : _complete)
        if (entry.interaction == &interaction)
            entry.isComplete = isComplete;
    // While hasEntered() is false the entries still follow the events, but no action is performed.
    if (hasEntered() && isConditionMet())
        PerformAction();
}

void InteractionTriggerBehaviour::OnProgressStart()
{
    if (!hasEntered())
        return;
    asset()._onProgressStart.PerformAction(director());
    if (asset()._resumeOnProgressStart)
        director().Resume();
}

void InteractionTriggerBehaviour::OnProgressStop()
{
    if (!hasEntered())
        return;
    asset()._onProgressEnd.PerformAction(director());
    if (asset()._pauseOnProgressEnd) {
        director().Pause();
        director().Evaluate();
    }
}

bool InteractionTriggerBehaviour::isConditionMet() const
{
    const auto isAsWanted = [&](const Completion& entry) { return entry.isComplete == _jumpOnComplete; };
    // With one of two interactions complete and Complete wanted, any_of is met and all_of is not.
    // For an empty _complete, all_of is true and any_of is false.
    return asset()._requireAllInteractions ? std::ranges::all_of(_complete, isAsWanted)
                                           : std::ranges::any_of(_complete, isAsWanted);
}

void InteractionTriggerBehaviour::PerformAction()
{
    // The action runs before the director resumes, so a play head that it moves is already in
    // place when playback goes on.
    _action->PerformAction(director());
    if (asset()._pauseUntilInteractionsComplete)
        director().Resume();
}

}
