/*
 * Times how long an accepted beam stays on the object and raises the events for completion and its
 * loss. Beams report through OnLaserHit during the frame, and OnLateFrame then checks whether an
 * accepted one did, so the hits must come before it.
 */
#include "game/interaction/laser/LaserInteraction.h"

#include "engine/system/Time.h"
#include "game/audio/SoundChannel.h"
#include "game/interaction/laser/LaserBeam.h"
#include "game/interaction/laser/LaserLens.h"

namespace qel {

void LaserInteraction::Describe(TypeBuilder<LaserInteraction>& type)
{
    using T = LaserInteraction;
    type.Field("_interactionCompleteSoundName", &T::_interactionCompleteSoundName)
        .Field("_interactionUncompleteSoundName", &T::_interactionUncompleteSoundName)
        .Field("_interactionCompleteLoopSoundName", &T::_interactionCompleteLoopSoundName)
        .Field("_acceptColor", &T::_acceptColor)
        .Field("_completionTime", &T::_completionTime);
}

bool LaserInteraction::Accepts(Colour colour) const
{
    return _acceptColor.empty() || std::ranges::any_of(_acceptColor, [&](Colour accepted) {
               return LaserLens::CompareColor(accepted, colour);
           });
}

void LaserInteraction::OnLaserHit(LaserBeam& beam, Vec3, Vec3, Vec3, Colour colour, int)
{
    // Returns without setting `_hit`, so a beam of the wrong colour alone counts as no beam, and
    // OnLateFrame ends a completed state.
    if (!Accepts(colour)) {
        _completionTimer = 0;
        return;
    }

    _completionTimer += Time::delta();
    // With a time of 1 and frames of 0.25, the fourth hit completes it. A time of zero completes
    // on the first.
    if (!_complete && _completionTimer >= _completionTime) {
        // Set before the event, so that listeners already see it complete.
        _complete = true;
        onInteractionComplete.Raise(&beam, *this);
        _interactionCompleteSoundName.Play(transform());
        // A listener may have switched it off, and nothing would stop the loop then.
        if (!_loopChannel && isActiveAndEnabled())
            _loopChannel = _interactionCompleteLoopSoundName.Play(transform());
    }
    _hit = true;
}

void LaserInteraction::OnLateFrame()
{
    // Reading also clears the flag, so each frame needs a new hit. One frame without it drops all
    // the time gathered so far.
    if (std::exchange(_hit, false))
        return;

    if (std::exchange(_complete, false)) {
        onInteractionUncomplete.Raise(nullptr, *this);
        _interactionUncompleteSoundName.Play(transform());
        SoundEffect::StopLoop(_loopChannel);
    }
    _completionTimer = 0;
}

}
