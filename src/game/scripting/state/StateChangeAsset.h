#pragma once

#include "game/core/state/Value.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class StateChangeBehaviour;

/// Changes game-state variables, in order.
struct StateChangeAsset final : TimelineAssetBase<StateChangeBehaviour> {
    struct StateChange {
        enum class Action { Set, Invert, Increment, Decrement };

        static void Describe(TypeBuilder<StateChange>& type);

        /// Without a scope, `localScope` counts for nothing.
        void Perform(const Transform* scope) const;

        Value::Type type = Value::Type::Flag;
        Action action = Action::Set;
        std::string variableName;
        int value = 0;            ///< The counter to set.
        bool valueFlag = false;   ///< The flag to set.
        bool localScope = false;  ///< The variable belongs to the scope's object, which for a clip is the director's.
    };

    static void Describe(TypeBuilder<StateChangeAsset>& type);

    std::vector<StateChange> _state;
};

class StateChangeBehaviour final : public TimelineBehaviour<StateChangeAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
};

}
