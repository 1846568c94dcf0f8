#pragma once

#include "engine/timeline/SceneReference.h"
#include "engine/timeline/Track.h"

namespace qel {

/// Keeps its "target" active during its clips and inactive outside them. The clips have only their times.
class ActivationTrack final : public Track {
public:
    /// What becomes of the target when the director stops.
    enum class Afterwards { Inactive, Active, AsItIs, AsItWas };

    static void Describe(TypeBuilder<ActivationTrack>& type);

    PlayableBehaviourPtr CreateTrackMixer(PlayableDirector& director) override;
    void OnLoaded() override;

private:
    SceneReference<Object> _target;
    std::vector<std::shared_ptr<PlayableAsset>> _assets;
    Afterwards _afterwards = Afterwards::Inactive;
};

}
