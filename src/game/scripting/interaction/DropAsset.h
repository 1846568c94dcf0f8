#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class DropBehaviour;

/// Makes both hands let fall what they hold, unless it belongs on the toolbelt.
struct DropAsset final : TimelineAssetBase<DropBehaviour> {
    static void Describe(TypeBuilder<DropAsset>& type) { type.Base<TimelineAssetNamed>(); }
};

class DropBehaviour final : public TimelineBehaviour<DropAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
};

}
