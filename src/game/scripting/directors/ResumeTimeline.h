#pragma once

#include "engine/scene/Component.h"

namespace qel {

class PlayableDirector;

/// Resumes a director after so many seconds of game time, and removes itself.
class ResumeTimeline final : public Component {
public:
    void Init(PlayableDirector& director, float time);

    void OnFrame() override;

private:
    Ref<PlayableDirector> _director;
    float _timeRemaining = 0;
    bool _init = false;
};

}
