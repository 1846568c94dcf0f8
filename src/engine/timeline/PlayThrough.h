#pragma once

#include "engine/scene/Routine.h"

namespace qel {

class PlayableDirector;

/// Plays it from its start at that speed and waits until it stops or reaches its end, and then one frame more. A
/// director that is missing or goes takes no longer than that.
Routine PlayThrough(Ref<PlayableDirector> director, float speed = 1);

}
