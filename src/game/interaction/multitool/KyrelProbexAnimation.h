#pragma once

#include "engine/xr/RigState.h"
#include "game/interaction/multitool/KyrelProbexInteraction.h"

namespace qel {

class PlayableDirector;
class TimelineAsset;

/// Moves the multi-tool's parts while it works.
class KyrelProbexAnimation final : public Component {
public:
    using Mode = KyrelProbexInteraction::KyrelProbexMode;

    struct KyrelAnimationType {
        static void Describe(TypeBuilder<KyrelAnimationType>& type);

        Mode _mode = Mode::Standard;
        std::shared_ptr<TimelineAsset> _timelineAsset;
    };

    static void Describe(TypeBuilder<KyrelProbexAnimation>& type);

    /// Only while a hand holds the tool.
    void PlayAnimation(Mode mode);
    /// Also puts the tool back into its pose of rest.
    void StopAnimation();

    void OnPress() { PlayAnimation(Mode::Standard); }
    void OnRelease() { StopAnimation(); }

private:
    bool IsHeldBy(Hand hand) const;

    std::vector<KyrelAnimationType> _kyrelAnimation;
    Ref<PlayableDirector> _kyrelDirector;
};

}
