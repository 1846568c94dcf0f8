/*
 * Tests a list of conditions on game-state variables and jumps on the timeline when they hold.
 * Both the update and the paused frame lead to the same evaluation, so a paused director can still
 * be released by a change of state. The static EvaluateCondition joins the conditions and has no
 * side effects of its own, while the member one feeds it the asset's list and performs the jump.
 */
#include "game/scripting/state/StateTriggerAsset.h"

#include "game/core/state/GameState.h"
#include "game/scripting/state/VariableName.h"

namespace qel {

using StateCondition = StateTriggerAsset::StateCondition;

void StateCondition::Describe(TypeBuilder<StateCondition>& type)
{
    type.Field("operatorSelection", &StateCondition::operatorSelection)
        .Field("type", &StateCondition::type)
        .Field("variableName", &StateCondition::variableName)
        .Field("condition", &StateCondition::condition)
        .Field("value", &StateCondition::value)
        .Field("valueBool", &StateCondition::valueBool)
        .Field("localScope", &StateCondition::localScope);
}

bool StateCondition::IsSatisfied(const Transform* context) const
{
    const GameState* state = GameState::instance();
    const VariableName name(variableName, localScope ? context : nullptr);

    if (type == Value::Type::Flag) {
        const bool flag = state && state->Get(name, false).flag();
        // The flag comparison is turned into the condition that it fulfils, and that is compared
        // with the wanted one. A true flag with valueBool false gives NotEqualTo, so a wanted
        // EqualTo fails. GreaterThan and LessThan can't match either outcome.
        return condition == (flag == valueBool ? Condition::EqualTo : Condition::NotEqualTo);
    }
    if (type != Value::Type::Integer)
        return false;

    // A missing GameState reads like an absent variable, so "less than 1" holds without one.
    const int counter = state ? state->Get(name, 0).counter() : 0;
    switch (condition) {
    case Condition::EqualTo: return counter == value;
    case Condition::NotEqualTo: return counter != value;
    case Condition::GreaterThan: return counter > value;
    case Condition::LessThan: return counter < value;
    }
    return false;
}

void StateTriggerAsset::Describe(TypeBuilder<StateTriggerAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_condition", &StateTriggerAsset::_condition)
        .Field("_jumpTarget", &StateTriggerAsset::_jumpTarget);
}

bool StateTriggerBehaviour::EvaluateCondition(std::span<const StateCondition> conditions, const Transform* context)
{
    // Holds the result of the current run of And conditions. It starts true, which is why an empty
    // list holds.
    bool group = true;
    for (const StateCondition& condition : conditions) {
        // The first condition's operator is ignored, as nothing stands before it.
        if (&condition != conditions.data() && condition.operatorOption() == StateCondition::OperatorType::Or) {
            // An Or closes the run before it. For "false And true Or true", the run is false at
            // the Or, starts again as true and ends true.
            if (group)
                return true;
            group = true;
        }
        // Once a run is false, its remaining conditions are not evaluated.
        group = group && condition.IsSatisfied(context);
    }
    return group;
}

void StateTriggerBehaviour::EvaluateCondition()
{
    if (EvaluateCondition(asset()._condition, &director().transform())) {
        // The selector must know which behaviour it jumps for before Jump is called.
        asset()._jumpTarget.setBehaviour(*this);
        asset()._jumpTarget.Jump();
    }
}

void StateTriggerBehaviour::OnBehaviourUpdate(const PlayableFrame&)
{
    EvaluateCondition();
}

void StateTriggerBehaviour::OnPausedFrame()
{
    // Paused frames can reach a clip that the play head has not entered, and such a clip must not
    // jump.
    if (hasEntered())
        EvaluateCondition();
}

}
