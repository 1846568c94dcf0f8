#pragma once

#include "engine/system/Roster.h"
#include "engine/timeline/PlayableDirector.h"

namespace qel {

/// Moves the directors that are playing. Only they and the engine talk to it.
class Directors : public Service<Directors> {
public:
    void Update()
    {
        playing.ForEach([](PlayableDirector& director) { director.Update(); });
    }

    Roster<PlayableDirector> playing;
};

}
