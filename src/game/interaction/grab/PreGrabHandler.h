#pragma once

#include "engine/scene/Component.h"
#include "engine/xr/RigState.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class Animator;
class PlayableDirector;
class TimelineAsset;

/// Makes a hand drag its object loose, and not too fast, before it may hold it.
class PreGrabHandler final : public Component {
public:
    enum class HapticsType { Velocity, Position };
    enum class AnimationType { PlaybackPosition, PlaybackSpeed };
    enum class Result { Continue, Grab, Cancel };

    static void Describe(TypeBuilder<PreGrabHandler>& type);

    /// Both hands are hidden from the start until the finish, which must come even if the object is gone by then.
    void StartPreGrab(const Transform& grabber);
    Result UpdatePreGrab(const Transform& grabber, Hand hand);
    static void FinishPreGrab();

    void Check() const override;
    void OnCreate() override;

private:
    void Animate(float dragStrength) const;
    void ShowTime(double seconds) const;
    float SpeedStrength(Vec3 handPosition);

    /// If the grabbing hand moves this far away from the object, it will snap into the hand (metres).
    float _grabDragDistance = 0.2f;

    float _grabDragMinTime = 0.2f;  ///< Seconds. After a quicker pull the object snaps back.
    HapticsType _hapticsType = HapticsType::Velocity;
    AnimationType _animationType = AnimationType::PlaybackPosition;
    std::shared_ptr<TimelineAsset> _timeline;  ///< With PlaybackPosition, its first second is the whole drag.
    float _minimumSpeed = 0;
    float _maximumSpeed = 0;
    float _grabbedStrength = 0;
    float _grabbedDuration = 0;
    float _grabbedPulseInterval = 0;
    SoundEffect _startPreGrabSoundEffectName;
    SoundEffect _grabSuccessSoundEffectName;
    SoundEffect _grabFailedSoundEffectName;

    Ref<PlayableDirector> _director;
    Ref<Animator> _animator;
    double _startTime = 0;
    Vec3 _startPosition;
    Vec3 _previousPositon;
    Vec3 _velocity;  ///< Metres per update, smoothed.
};

}
