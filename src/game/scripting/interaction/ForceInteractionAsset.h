#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class ForceInteractionBehaviour;

/// Completes or uncompletes a target of the multi-tool. It leaves any other interaction alone.
struct ForceInteractionAsset final : TimelineAssetBase<ForceInteractionBehaviour> {
    enum class Action { ForceComplete, ForceUncomplete };

    static void Describe(TypeBuilder<ForceInteractionAsset>& type);

    SceneReference<Object> _interaction;
    Action _action = Action::ForceComplete;
};

class ForceInteractionBehaviour final : public TimelineBehaviour<ForceInteractionAsset> {
    void OnInitialize() override { _interaction = Resolve(asset()._interaction); }
    void OnBehaviourEnter(const PlayableFrame&) override;

    Ref<Object> _interaction;
};

}
