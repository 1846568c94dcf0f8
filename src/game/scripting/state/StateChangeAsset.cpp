/*
 * Applies a list of changes to game-state variables when a clip is entered. The behaviour walks
 * the asset's list and passes its director's transform as the scope, and each change then builds
 * the variable's full name and calls the matching GameState operation. GameState is looked up
 * again for each change, so without one each change logs its own error.
 */
#include "game/scripting/state/StateChangeAsset.h"

#include "game/core/state/GameState.h"
#include "game/scripting/state/VariableName.h"

namespace qel {

void StateChangeAsset::StateChange::Describe(TypeBuilder<StateChange>& type)
{
    type.Field("type", &StateChange::type)
        .Field("action", &StateChange::action)
        .Field("variableName", &StateChange::variableName)
        .Field("value", &StateChange::value)
        .Field("valueFlag", &StateChange::valueFlag)
        .Field("localScope", &StateChange::localScope);
}

void StateChangeAsset::StateChange::Perform(const Transform* scope) const
{
    GameState* state = GameState::instance();
    if (!state)
        return Log::Error("There is no GameState to change {} in", variableName);

    // With localScope, "open" on a director's object named "Door" becomes "Door//open". Otherwise
    // the name stays "open", which all directors share.
    const VariableName name(variableName, localScope ? scope : nullptr);
    switch (action) {
    // The type matters here alone, where it picks between valueFlag and value. The other actions
    // ignore it.
    case Action::Set:
        if (type == Value::Type::Flag)
            state->Set(name, Value(valueFlag));
        else if (type == Value::Type::Integer)
            state->Set(name, Value(value));
        return;
    case Action::Invert: return state->Invert(name);
    case Action::Increment: return state->Increment(name);
    case Action::Decrement: return state->Decrement(name);
    }
}

void StateChangeAsset::Describe(TypeBuilder<StateChangeAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_state", &StateChangeAsset::_state);
}

void StateChangeBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // The order counts, since a later change to the same variable works on what an earlier one
    // left.
    for (const StateChangeAsset::StateChange& change : asset()._state)
        change.Perform(&director().transform());
}

}
