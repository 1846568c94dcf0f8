/*
 * Counts down by Time::delta() in OnFrame, so a wait of 0 ends in the first one, and without a
 * prior Init the component only removes itself.
 */
#include "game/scripting/directors/ResumeTimeline.h"

#include "engine/timeline/PlayableDirector.h"

namespace qel {

void ResumeTimeline::Init(PlayableDirector& director, float time)
{
    _director = director;
    _timeRemaining = time;
    _init = true;
}

void ResumeTimeline::OnFrame()
{
    if (!_init)
        return Destroy();

    _timeRemaining -= Time::delta();
    if (_timeRemaining > 0)
        return;
    if (_director)
        _director->Resume();
    Destroy();
}

}
