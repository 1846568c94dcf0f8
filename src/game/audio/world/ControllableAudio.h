#pragma once

#include "engine/data/Template.h"
#include "engine/sound/AudioClip.h"
#include "game/audio/SoundEffect.h"
#include "game/player/hands/HapticsParameters.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

class AudioSource;

/// Sounds and pulses for a control: as it passes each step, reaches or leaves a limit, and starts or stops moving.
/// All are silent while the control is set up.
class ControllableAudio final : public Component, public ControllableSetupListener {
public:
    static void Describe(TypeBuilder<ControllableAudio>& type);

    void OnStartInit() override { _initInProgress = true; }
    void OnFinishInit() override { _initInProgress = false; }

    void Check() const override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ValueChanged(const ControllableEvent& event);
    void Limit(const SoundEffect& sound, const HapticsParameters& haptics);
    void Play(const SoundEffect& sound, const HapticsParameters& haptics, float value);

    /// The amount of change in controllable value which causes the changed sound effect/haptics to be played.
    float _stepSize = 0;
    SoundEffect _changedSoundEffectName;
    HapticsParameters _changedHaptics;
    SoundEffect _maximumLimitEnterEffectName;
    HapticsParameters _maximumLimitEnterHaptics;
    SoundEffect _minimumLimitEnterEffectName;
    HapticsParameters _minimumLimitEnterHaptics;
    SoundEffect _maximumLimitLeaveEffectName;
    HapticsParameters _maximumLimitLeaveHaptics;
    SoundEffect _minimumLimitLeaveEffectName;
    HapticsParameters _minimumLimitLeaveHaptics;

    /// The minimum speed needed to trigger the Start Movement sound.
    float _movementTheshold = 0;
    SoundEffect _startMovementEffectName;
    HapticsParameters _startMovementHaptics;
    SoundEffect _stopMovementEffectName;
    HapticsParameters _stopMovementHaptics;

    /// Obsolete! Do not use below this line!
    AudioClipPtr _changedAudioClip;
    Ref<AudioSource> _source;  ///< Else its own, else one made from the template.
    TemplatePtr _sourceTemplate;

    Ref<DRELK_BaseControllable> _controllable;
    float _previousValue = 0;
    float _previousFrameValue = 0;
    bool _movingNow = false;
    bool _initInProgress = false;
    bool _registered = false;
    bool _warnedOfStep = false;
};

}
