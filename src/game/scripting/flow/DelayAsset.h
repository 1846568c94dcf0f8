#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class DelayBehaviour;
class ResumeTimeline;

/// Pauses its director for a while. Any later jump of that director calls the wait off.
struct DelayAsset final : TimelineAssetBase<DelayBehaviour> {
    static void Describe(TypeBuilder<DelayAsset>& type);

    float _delayTime = 0;  ///< The number of seconds to wait before resuming the timeline.
};

class DelayBehaviour final : public TimelineBehaviour<DelayAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnJumped(double sourceTime, double targetTime) override;

    Ref<ResumeTimeline> _delayComponent;
    double _addTime = 0;         ///< The game's time when the delay began.
    double _addTimelinePos = 0;  ///< The director's.
};

}
