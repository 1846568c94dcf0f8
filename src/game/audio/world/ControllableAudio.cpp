/*
 * Turns the movement of a controllable into sounds and haptics. Its signals drive the step and
 * limit effects, while OnFrame compares values from frame to frame to find where movement starts
 * and stops. The two paths keep separate previous values, because signals and frames need not come
 * in pairs. Both are silent while the time scale is zero or initialisation is in progress.
 */
#include "game/audio/world/ControllableAudio.h"

#include "engine/sound/AudioSource.h"

namespace qel {

void ControllableAudio::Describe(TypeBuilder<ControllableAudio>& type)
{
    using T = ControllableAudio;
    type.Field("_stepSize", &T::_stepSize)
        .Field("_changedSoundEffectName", &T::_changedSoundEffectName)
        .Field("_changedHaptics", &T::_changedHaptics)
        .Field("_maximumLimitEnterEffectName", &T::_maximumLimitEnterEffectName)
        .Field("_maximumLimitEnterHaptics", &T::_maximumLimitEnterHaptics)
        .Field("_minimumLimitEnterEffectName", &T::_minimumLimitEnterEffectName)
        .Field("_minimumLimitEnterHaptics", &T::_minimumLimitEnterHaptics)
        .Field("_maximumLimitLeaveEffectName", &T::_maximumLimitLeaveEffectName)
        .Field("_maximumLimitLeaveHaptics", &T::_maximumLimitLeaveHaptics)
        .Field("_minimumLimitLeaveEffectName", &T::_minimumLimitLeaveEffectName)
        .Field("_minimumLimitLeaveHaptics", &T::_minimumLimitLeaveHaptics)
        .Field("_movementTheshold", &T::_movementTheshold)
        .Field("_startMovementEffectName", &T::_startMovementEffectName)
        .Field("_startMovementHaptics", &T::_startMovementHaptics)
        .Field("_stopMovementEffectName", &T::_stopMovementEffectName)
        .Field("_stopMovementHaptics", &T::_stopMovementHaptics)
        .Field("_changedAudioClip", &T::_changedAudioClip)
        .Field("_source", &T::_source)
        .Field("_sourceTemplate", &T::_sourceTemplate)
        .Operation("OnStartInit", &T::OnStartInit)
        .Operation("OnFinishInit", &T::OnFinishInit);
}

void ControllableAudio::Check() const
{
    // Written as a negation so that NaN is refused as well.
    if (!(_stepSize > 0))
        throw ContentError("_stepSize must be above zero");
    for (const SoundEffect* sound :
         {&_changedSoundEffectName, &_maximumLimitEnterEffectName, &_minimumLimitEnterEffectName,
          &_maximumLimitLeaveEffectName, &_minimumLimitLeaveEffectName, &_startMovementEffectName,
          &_stopMovementEffectName})
        sound->Check();
}

void ControllableAudio::OnCreate()
{
    _controllable = GetComponent<DRELK_BaseControllable>();
    if (!_controllable) {
        Log::Error(*this, "ControllableAudio on {} needs a controllable on its object", object().name());
        // The frame methods use the controllable without a test, so the component is switched off
        // when there is none.
        return setEnabled(false);
    }
    // The flag keeps a second run of OnCreate from subscribing twice, which would double every
    // effect.
    if (!std::exchange(_registered, true)) {
        _controllable->valueChanged.Add(this, &ControllableAudio::ValueChanged);
        _controllable->maxLimitReached.Add(this,
                                           [this] { Limit(_maximumLimitEnterEffectName, _maximumLimitEnterHaptics); });
        _controllable->maxLimitExited.Add(this,
                                          [this] { Limit(_maximumLimitLeaveEffectName, _maximumLimitLeaveHaptics); });
        _controllable->minLimitReached.Add(this,
                                           [this] { Limit(_minimumLimitEnterEffectName, _minimumLimitEnterHaptics); });
        _controllable->minLimitExited.Add(this,
                                          [this] { Limit(_minimumLimitLeaveEffectName, _minimumLimitLeaveHaptics); });
    }

    // A source set in the data comes first, then one on this object, then a new one from the
    // template. If none is found, only the step clip is lost; the named effects and haptics do not
    // need it.
    if (!_source)
        _source = GetComponent<AudioSource>();
    if (!_source && _sourceTemplate)
        _source = Instantiate(_sourceTemplate, {.parent = &transform()}).GetOrAddComponent<AudioSource>();
    if (_source)
        _source->clip = _changedAudioClip;
}

void ControllableAudio::OnDestroy()
{
    // The handlers hold a pointer to this component, so they must be gone before it is. All were
    // added under that pointer, which lets one call for each signal remove them.
    if (_controllable && std::exchange(_registered, false)) {
        for (DRELK_BaseControllable::Signal* signal :
             {&_controllable->valueChanged, &_controllable->maxLimitReached, &_controllable->maxLimitExited,
              &_controllable->minLimitReached, &_controllable->minLimitExited})
            signal->RemoveAll(this);
    }
}

void ControllableAudio::OnFirstFrame()
{
    // Both start from the current value, so the starting position itself counts neither as a step
    // nor as movement.
    _previousValue = _controllable->GetValue();
    _previousFrameValue = _previousValue;
}

void ControllableAudio::Play(const SoundEffect& sound, const HapticsParameters& haptics, float value)
{
    sound.Play(transform());
    haptics.Play(object(), value);
}

void ControllableAudio::Limit(const SoundEffect& sound, const HapticsParameters& haptics)
{
    if (Time::scale() > 0 && !_initInProgress)
        Play(sound, haptics, 0);
}

void ControllableAudio::ValueChanged(const ControllableEvent& event)
{
    if (Time::scale() <= 0)
        return;
    if (!(_stepSize > 0)) {
        // The error is logged once, as this handler can run very often.
        if (!std::exchange(_warnedOfStep, true))
            Log::Error(*this, "ControllableAudio on {} has no step size, so its steps are silent", object().name());
    } else if (std::trunc(_previousValue / _stepSize) != std::trunc(event.value / _stepSize) && !_initInProgress) {
        // A step is heard when the value crosses a multiple of the step size. With a size of 0.25,
        // going from 0.2 to 0.3 changes the whole part from 0 to 1 and plays; going on to 0.45
        // keeps it at 1 and does not. A jump over several multiples plays once. Truncation is
        // towards zero, so passing from -0.2 to 0.2 is no step.
        if (_source && _source->isActiveAndEnabled())
            _source->Play();
        // The speed is positive when the value falls: from 0.5 to 0.3 in 0.02 seconds gives 10. A
        // frame of no length gives 0 instead of a division by zero.
        const float speed = Time::delta() > 0 ? (_previousValue - event.value) / Time::delta() : 0;
        Play(_changedSoundEffectName, _changedHaptics, speed);
    }
    // This is stored during initialisation too, so that steps passed in silence are not sounded by
    // the first event afterwards.
    _previousValue = event.value;
}

void ControllableAudio::OnFrame()
{
    if (Time::scale() <= 0)
        return;
    const float value = _controllable->GetValue();
    // The threshold is a speed in units per second. At 0.5 and a frame of 0.02 seconds, a change
    // must exceed 0.01 to count as movement.
    if (std::abs(_previousFrameValue - value) > _movementTheshold * Time::delta()) {
        // The exchange comes before the initialisation test, so the state is kept up to date even
        // while silent. Movement that began during initialisation plays no start effect later, but
        // its end is heard if it comes afterwards.
        if (!std::exchange(_movingNow, true) && !_initInProgress)
            Play(_startMovementEffectName, _startMovementHaptics, 0);
    } else if (std::exchange(_movingNow, false) && !_initInProgress) {
        Play(_stopMovementEffectName, _stopMovementHaptics, 0);
    }
    _previousFrameValue = value;
}

}
