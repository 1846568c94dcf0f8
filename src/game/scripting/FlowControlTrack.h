#pragma once

#include "engine/timeline/Track.h"

namespace qel {

/// The track that the game's own clips sit on. On any other they know neither their times nor of jumps and pauses.
class FlowControlTrack final : public PlayableTrack {
public:
    PlayableBehaviourPtr CreateTrackMixer(PlayableDirector& director) override;
};

}
