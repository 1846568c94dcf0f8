#pragma once

#include "engine/animation/Animator.h"
#include "engine/system/Roster.h"

namespace qel {

/// Runs the animators that are enabled. Only they and the engine talk to it.
class Animators : public Service<Animators> {
public:
    void Update()
    {
        running.ForEach([](Animator& animator) { animator.Update(); });
    }

    Roster<Animator> running;
};

}
