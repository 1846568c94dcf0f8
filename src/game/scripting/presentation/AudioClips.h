#pragma once

#include "engine/math/Curve.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioMixer.h"
#include "game/audio/SoundEffect.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class AudioMixerBehaviour;
class AudioMixerSnapshotBehaviour;
class SoundEffectBehaviour;
class AudioSource;

/// Moves an exposed parameter of a mixer along a curve.
struct AudioMixerAsset final : TimelineAssetBase<AudioMixerBehaviour> {
    enum class Mode { Absolute, Relative };

    static void Describe(TypeBuilder<AudioMixerAsset>& type);

    void Check() const override;

    AudioMixerPtr _mixer;
    std::string _parameterName;  ///< As the mixer exposes it.
    Curve _mixerCurve;           ///< Over the clip's progress, 0 to 1.
    Mode _mode = Mode::Absolute;
};

class AudioMixerBehaviour final : public TimelineBehaviour<AudioMixerAsset> {
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourUpdate(const PlayableFrame& frame) override;
    void OnBehaviourExit(const PlayableFrame&) override { Set(_mixerCurve.Evaluate(1)); }

    void Set(float value) const;

    AudioMixerPtr _mixer;
    std::string _parameterName;
    Curve _mixerCurve;
    AudioMixerAsset::Mode _mode = AudioMixerAsset::Mode::Absolute;
    float _initialMixerValue = 0;
};

/// Gives the mixers' parameters that the scripts on its object have set back to their snapshots when its level goes.
/// The mixers outlive the level, and a parameter once set is no snapshot's any more: the title and every level after
/// would sound as the script left it.
class MixerParameterRelease final : public Component {
public:
    static void Describe(TypeBuilder<MixerParameterRelease>&) {}

    void Hold(const AudioMixerPtr& mixer, const std::string& parameterName);

    void OnDestroy() override;

private:
    std::vector<std::pair<AudioMixerPtr, std::string>> _held;
};

/// Takes a mixer to one of its snapshots.
struct AudioMixerSnapshotAsset final : TimelineAssetBase<AudioMixerSnapshotBehaviour> {
    enum class Mode { Instant, FadeInOverBlock, FadeInOverTime };

    static void Describe(TypeBuilder<AudioMixerSnapshotAsset>& type);

    Mode _mode = Mode::Instant;
    float _fadeInLength = 0;  ///< Seconds, for FadeInOverTime.
    MixerSnapshot _snapshot;
};

class AudioMixerSnapshotBehaviour final : public TimelineBehaviour<AudioMixerSnapshotAsset> {
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame& frame) override;

    AudioMixerSnapshotAsset::Mode _mode = AudioMixerSnapshotAsset::Mode::Instant;
    float _fadeLength = 0;
    MixerSnapshot _snapshot;
};

/// Starts or stops a sound, and with it a clip on an audio source, at an object.
struct SoundEffectAsset final : TimelineAssetBase<SoundEffectBehaviour> {
    enum class Action { Start, Stop, StartAndStop };

    static void Describe(TypeBuilder<SoundEffectAsset>& type);

    void Check() const override { _soundEffectName.Check(); }

    Action _action = Action::Start;
    SceneReference<Object> _audioSource;
    std::vector<AudioClipPtr> _audioClip;  ///< One is chosen at random.
    SoundEffect _soundEffectName;
};

class SoundEffectBehaviour final : public TimelineBehaviour<SoundEffectAsset> {
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override;

    void Stop() const;

    SoundEffectAsset::Action _action = SoundEffectAsset::Action::Start;
    Ref<Object> _audioSource;
    std::vector<AudioClipPtr> _audioClip;
    SoundEffect _soundEffectName;
    Ref<AudioSource> _source;
};

}
