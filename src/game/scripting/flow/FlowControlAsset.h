/*
 * Pairs an asset that holds the chosen flow control type with a behaviour that takes its own copy
 * of that type when it initializes.
 */
#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class FlowControlBehaviour;

/// Loops its stretch of the timeline, or pauses at one end of it.
struct FlowControlAsset final : TimelineAssetBase<FlowControlBehaviour> {
    enum class FlowControlType { None, Loop, PauseAtEnd, PauseAtStart };

    static void Describe(TypeBuilder<FlowControlAsset>& type);

    FlowControlType _type = FlowControlType::None;
};

class FlowControlBehaviour final : public TimelineBehaviour<FlowControlAsset> {
public:
    // Changes only this behaviour's copy, never the asset, and the next OnInitialize puts the
    // asset's type back.
    void SetData(FlowControlAsset::FlowControlType type) { _type = type; }

private:
    void OnInitialize() override { SetData(asset()._type); }
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override;

    FlowControlAsset::FlowControlType _type{};
};

}
