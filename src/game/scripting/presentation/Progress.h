#pragma once

#include "engine/timeline/Playable.h"

namespace qel {

/// How far through its clip the play head is, 0 at its start and 1 at its end.
inline float Progress(const PlayableFrame& frame)
{
    return frame.duration > 0 ? float(frame.time / frame.duration) : 1.f;
}

}
