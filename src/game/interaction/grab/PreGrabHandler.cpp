/*
 * Measures how far a hand has pulled from where it started, and decides whether the object comes
 * loose. The caller runs StartPreGrab once, UpdatePreGrab repeatedly until it returns something
 * other than Continue, and FinishPreGrab at the end. Each update turns the distance into a drag
 * strength, which drives the timeline and, depending on the settings, the haptics. The director is
 * optional: without one the drag still works, but nothing is animated.
 */
#include "game/interaction/grab/PreGrabHandler.h"

#include "engine/animation/Animator.h"
#include "engine/system/Time.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/player/hands/HandController.h"
#include "toolkit/rig/Haptics.h"

namespace qel {

void PreGrabHandler::Describe(TypeBuilder<PreGrabHandler>& type)
{
    using T = PreGrabHandler;
    type.Field("_grabDragDistance", &T::_grabDragDistance)
        .Field("_grabDragMinTime", &T::_grabDragMinTime)
        .Field("_hapticsType", &T::_hapticsType)
        .Field("_animationType", &T::_animationType)
        .Field("_timeline", &T::_timeline)
        .Field("_minimumSpeed", &T::_minimumSpeed)
        .Field("_maximumSpeed", &T::_maximumSpeed)
        .Field("_grabbedStrength", &T::_grabbedStrength)
        .Field("_grabbedDuration", &T::_grabbedDuration)
        .Field("_grabbedPulseInterval", &T::_grabbedPulseInterval)
        .Field("_startPreGrabSoundEffectName", &T::_startPreGrabSoundEffectName)
        .Field("_grabSuccessSoundEffectName", &T::_grabSuccessSoundEffectName)
        .Field("_grabFailedSoundEffectName", &T::_grabFailedSoundEffectName);
}

void PreGrabHandler::Check() const
{
    if (_grabDragDistance <= 0)
        throw ContentError("\"_grabDragDistance\" must be positive");
}

void PreGrabHandler::OnCreate()
{
    if (!_timeline)
        return;
    // Returning here leaves _director null, which ShowTime takes as nothing to show.
    if (GetComponent<PlayableDirector>())
        return Log::Info("Playable Director already present on object '{}'! Remove this or PreGrabHandler won't work!",
                         name());

    _director = object().AddComponent<PlayableDirector>();
    _director->setTimeline(_timeline);
    // In manual mode the timeline moves only when ShowTime sets a time and evaluates it.
    _director->setUpdateMode(DirectorUpdateMode::Manual);
    _director->setWrapMode(_animationType == AnimationType::PlaybackSpeed ? DirectorWrapMode::Loop
                                                                          : DirectorWrapMode::Hold);
    _animator = object().GetOrAddComponent<Animator>();
    if (const auto* track = _timeline->FirstTrack<AnimationTrack>())
        _director->Bind(*track, _animator->object());
}

void PreGrabHandler::StartPreGrab(const Transform& grabber)
{
    _startTime = Time::now();
    HandController::SetHandsVisible(false);
    // The drag is measured from the hand's position at this moment, not from the object.
    _startPosition = grabber.position();
    _startPreGrabSoundEffectName.Play(transform());
}

// With the defaults of 0.2 m and 0.2 s, a hand 0.1 m out has strength 0.5 and continues. At 0.25 m
// it grabs if 0.5 s have passed, but cancels after only 0.1 s. Exactly 0.2 m still continues.
PreGrabHandler::Result PreGrabHandler::UpdatePreGrab(const Transform& grabber, Hand hand)
{
    const float distance = Distance(grabber.position(), _startPosition);
    const float dragStrength = _grabDragDistance > 0 ? distance / _grabDragDistance : 1;
    Animate(dragStrength);

    const float strength = _hapticsType == HapticsType::Position ? dragStrength : SpeedStrength(grabber.position());
    Haptics::Pulse(hand, strength, 0.1f, strength * 15);

    if (distance <= _grabDragDistance)
        return Result::Continue;
    if (Time::now() - _startTime > _grabDragMinTime) {
        Haptics::Pulse(hand, _grabbedStrength, _grabbedDuration, _grabbedPulseInterval);
        _grabSuccessSoundEffectName.Play(transform());
        return Result::Grab;
    }
    _grabFailedSoundEffectName.Play(transform());
    // A cancelled drag puts the animation back to its start.
    ShowTime(0);
    return Result::Cancel;
}

void PreGrabHandler::FinishPreGrab()
{
    HandController::SetHandsVisible(true);
}

void PreGrabHandler::Animate(float dragStrength) const
{
    // The director test comes first because the code below reads its time and duration.
    if (!_director || _animationType == AnimationType::PlaybackPosition)
        return ShowTime(dragStrength);

    // With speeds from 1 to 3, a strength of 0.5 plays at 2, so a frame of 0.02 s advances the
    // timeline by 0.04 s.
    const float speed = _minimumSpeed + dragStrength * (_maximumSpeed - _minimumSpeed);
    const double time = _director->time() + Time::delta() * speed;
    const double duration = _director->duration();
    // Wraps by hand: at a duration of 2 s, 2.04 becomes 0.04. The test for a positive duration
    // keeps fmod from dividing by zero.
    ShowTime(time > duration && duration > 0 ? std::fmod(time, duration) : time);
}

void PreGrabHandler::ShowTime(double seconds) const
{
    if (!_director)
        return;
    _director->setTime(seconds);
    _director->Evaluate();
}

float PreGrabHandler::SpeedStrength(Vec3 handPosition)
{
    // Moves 30% of the way towards the latest step, which evens out jitter. A step of 0.01 m from
    // rest gives 0.003, hence a strength of 0.39. Full strength needs about 0.0077 m per update.
    _velocity = Lerp(_velocity, handPosition - std::exchange(_previousPositon, handPosition), 0.3f);
    return Clamp01(Length(_velocity) * 130);
}

}
