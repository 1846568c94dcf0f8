/*
 * Ties an animator's trigger to the enter and exit of a block: both hooks go through TriggerIf,
 * each with its own flag from the asset.
 */
#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class AnimationBehaviour;
class Animator;

/// Fires a trigger of an animator at its enter, its exit or both.
struct AnimationAsset final : TimelineAssetBase<AnimationBehaviour> {
    static void Describe(TypeBuilder<AnimationAsset>& type);

    SceneReference<Object> _animatorObject;
    std::string _triggerName;
    // Both flags start out true, so a block left at its defaults sets the trigger at enter and
    // again at exit.
    bool _triggerOnEnter = true;
    bool _triggerOnExit = true;
};

class AnimationBehaviour final : public TimelineBehaviour<AnimationAsset> {
    void OnInitialize() override { _animatorObject = Resolve(asset()._animatorObject); }
    void OnBehaviourEnter(const PlayableFrame&) override { TriggerIf(asset()._triggerOnEnter); }
    void OnBehaviourExit(const PlayableFrame&) override { TriggerIf(asset()._triggerOnExit); }

    void TriggerIf(bool isWanted);

    Ref<Object> _animatorObject;
    Ref<Animator> _animator;
};

}
