/*
 * Restarts a director and polls it once a frame. The reference is tested again after each wait
 * because the director may go meanwhile, and the time is compared because a holding director goes
 * on playing.
 */
#include "engine/timeline/PlayThrough.h"

#include "engine/timeline/PlayableDirector.h"

namespace qel {

Routine PlayThrough(Ref<PlayableDirector> director, float speed)
{
    if (director) {
        director->Stop();
        director->setTime(0);
        director->Play();
        director->setSpeed(speed);
        while (director && director->isPlaying() && director->time() < director->duration())
            co_await EndOfFrame();
    }
    co_await NextFrame();
}

}
