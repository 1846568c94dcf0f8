/*
 * Three independent components that find the director beside them and watch or steer it. One
 * destroys objects after playback, one switches the director by the distance of the head, and one
 * evaluates an extra step per frame. The first and the last look it up in OnFirstFrame and act in
 * OnFrame, while the proximity check is a routine that starts anew with each OnEnable.
 */
#include "game/scripting/directors/DirectorControls.h"

#include "engine/render/DebugLines.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/components/Beside.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr float kPacerStep = 1.f / 300;

}

void DestroyOnTimelinePlayed::Describe(TypeBuilder<DestroyOnTimelinePlayed>& type)
{
    type.Field("_destroy", &DestroyOnTimelinePlayed::_destroy)
        .Field("_destroySelf", &DestroyOnTimelinePlayed::_destroySelf);
}

void DestroyOnTimelinePlayed::OnFirstFrame()
{
    _director = Beside<PlayableDirector>(*this);
}

void DestroyOnTimelinePlayed::OnFrame()
{
    if (_director && _director->isPlaying()) {
        // This tells a director that has finished from one that has not started yet.
        _playStarted = true;
    } else if (_playStarted) {
        // A director that is gone after having played also leads here. The flag stays set, so this
        // can run again in later frames, and objects already gone are skipped.
        for (const Ref<Object>& doomed : _destroy)
            if (doomed)
                doomed->Destroy();
        if (_destroySelf)
            object().Destroy();
    }
}

void EnableTimelineInProximity::Describe(TypeBuilder<EnableTimelineInProximity>& type)
{
    type.Field("distanceToCheck", &EnableTimelineInProximity::distanceToCheck)
        .Field("checkInterval", &EnableTimelineInProximity::checkInterval)
        .Field("offset", &EnableTimelineInProximity::offset)
        .Field("playableDirectorEnabled", &EnableTimelineInProximity::playableDirectorEnabled);
}

void EnableTimelineInProximity::OnEnable()
{
    playableDirector = Beside<PlayableDirector>(*this);
    StartRoutine(Watch());
}

Routine EnableTimelineInProximity::Watch()
{
    while (playableDirector) {
        co_await Seconds(checkInterval);
        const Transform* head = PlayerRig::headset();
        // The director may have been destroyed during the wait, so it is tested again. The loop
        // condition then ends the routine.
        if (!head || !playableDirector)
            continue;

        const float distance = Distance(head->position(), centre());
        // Only a crossing acts. With a distance of 5, an enabled director is switched off at 5.1
        // and a disabled one on at 4.9, while exactly 5 changes nothing.
        if (playableDirectorEnabled ? distance > distanceToCheck : distance < distanceToCheck) {
            playableDirectorEnabled = !playableDirectorEnabled;
            playableDirector->setEnabled(playableDirectorEnabled);
        }
    }
}

void EnableTimelineInProximity::OnDrawDebug()
{
    DebugLines::Sphere(centre(), distanceToCheck, kWhite);
}

void PlayableDirectorFramePacer::Describe(TypeBuilder<PlayableDirectorFramePacer>& type)
{
    type.Field("_frameRate", &PlayableDirectorFramePacer::_frameRate);
}

void PlayableDirectorFramePacer::OnFirstFrame()
{
    _playableDirector = Beside<PlayableDirector>(*this);
    _frameTime = 1 / float(_frameRate);
}

// The step comes on top of the director's own advance: at 60 frames a second it adds 60/300, or
// 0.2 s of timeline per second. A zero delta holds it back only in GameTime mode.
void PlayableDirectorFramePacer::OnFrame()
{
    if (!_playableDirector || !_playableDirector->isPlaying() || !_playableDirector->isActiveAndEnabled())
        return;

    // While playback stands still, the step would carry the play head over clips without entering them.
    if (Time::delta() > 0 || _playableDirector->updateMode() != DirectorUpdateMode::GameTime)
        _playableDirector->Evaluate(kPacerStep);
}

}
