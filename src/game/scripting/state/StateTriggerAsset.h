#pragma once

#include "game/core/state/Value.h"
#include "game/scripting/JumpTargetSelector.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class StateTriggerBehaviour;

/// Jumps when its conditions hold while the play head is in it, whether the director is playing or paused.
struct StateTriggerAsset final : TimelineAssetBase<StateTriggerBehaviour> {
    struct StateCondition {
        enum class OperatorType { And, Or };

        /// A flag is neither greater nor less than anything.
        enum class Condition { EqualTo, NotEqualTo, GreaterThan, LessThan };

        static void Describe(TypeBuilder<StateCondition>& type);

        OperatorType operatorOption() const { return operatorSelection; }

        /// A variable that is absent is false, or 0. Without a context, `localScope` counts for nothing.
        bool IsSatisfied(const Transform* context) const;

        OperatorType operatorSelection = OperatorType::And;  ///< How it joins the condition before it.
        Value::Type type = Value::Type::Flag;
        std::string variableName;
        Condition condition = Condition::EqualTo;
        int value = 0;            ///< The counter to compare with.
        bool valueBool = false;   ///< The flag to compare with.
        bool localScope = false;  ///< The variable belongs to the context's object, which for a clip is the director's.
    };

    static void Describe(TypeBuilder<StateTriggerAsset>& type);

    std::vector<StateCondition> _condition;  ///< Condition
    JumpTargetSelector _jumpTarget;          ///< Jump Target
};

class StateTriggerBehaviour final : public TimelineBehaviour<StateTriggerAsset> {
public:
    /// And binds more tightly than Or. An empty list holds.
    static bool EvaluateCondition(std::span<const StateTriggerAsset::StateCondition> conditions,
                                  const Transform* context);

    /// Jumps if its own conditions hold.
    void EvaluateCondition();

private:
    void OnBehaviourUpdate(const PlayableFrame&) override;
    void OnPausedFrame() override;
};

}
