/*
 * Drives audio from timeline clips: a mixer parameter along a curve, a mixer snapshot transition,
 * and playing or stopping sounds. The parameter clip takes its base value at the enter, adds the
 * curve to it in its updates, and registers the parameter with a component on the director's
 * object, which clears it once the level is gone. The sound clip finds or creates an audio source
 * at its enter and keeps it for the exit to stop.
 */
#include "game/scripting/presentation/AudioClips.h"

#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/Template.h"
#include "engine/scene/Scene.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/scripting/presentation/Progress.h"

namespace qel {

void AudioMixerAsset::Describe(TypeBuilder<AudioMixerAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_mixer", &AudioMixerAsset::_mixer)
        .Field("_parameterName", &AudioMixerAsset::_parameterName)
        .Field("_mixerCurve", &AudioMixerAsset::_mixerCurve)
        .Field("_mode", &AudioMixerAsset::_mode);
}

void AudioMixerBehaviour::OnInitialize()
{
    const AudioMixerAsset& authored = asset();
    _mixer = authored._mixer;
    _parameterName = authored._parameterName;
    _mixerCurve = authored._mixerCurve;
    _mode = authored._mode;
}

void AudioMixerAsset::Check() const
{
    // A clip with no mixer passes, since the behaviour then changes nothing.
    if (_mixer && !_mixer->GetFloat(_parameterName))
        throw ContentError(fmt::format("the mixer \"{}\" exposes no \"{}\"", _mixer->name(), _parameterName));
}

void AudioMixerBehaviour::OnBehaviourUpdate(const PlayableFrame& frame)
{
    Set(_mixerCurve.Evaluate(Progress(frame)));
}

void AudioMixerBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (!_mixer)
        return;
    const std::optional<float> value = _mixer->GetFloat(_parameterName);
    if (!value)
        return Log::Error("Couldn't find exposed mixer value '{}' in AudioMixerBehaviour!", _parameterName);
    // If the parameter stands at -10 and the curve gives 5, Absolute sets 5, while a relative clip
    // sets -5. A later enter takes the value of that moment as its new base.
    _initialMixerValue = _mode == AudioMixerAsset::Mode::Absolute ? 0 : *value;
    director().object().GetOrAddComponent<MixerParameterRelease>().Hold(_mixer, _parameterName);
}

void AudioMixerBehaviour::Set(float value) const
{
    if (_mixer)
        _mixer->SetFloat(_parameterName, value + _initialMixerValue);
}

void MixerParameterRelease::Hold(const AudioMixerPtr& mixer, const std::string& parameterName)
{
    // Repeated enters call this with the same pair, which is kept once so the list does not grow.
    if (!std::ranges::count(_held, std::pair(mixer, parameterName)))
        _held.emplace_back(mixer, parameterName);
}

void MixerParameterRelease::OnDestroy()
{
    // Only the level's going takes them back: within it, what its script set holds.
    if (const Scene* level = object().scene(); level && level->isLoaded())
        return;
    for (const auto& [mixer, parameterName] : _held)
        mixer->ClearFloat(parameterName);
}

void AudioMixerSnapshotAsset::Describe(TypeBuilder<AudioMixerSnapshotAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_mode", &AudioMixerSnapshotAsset::_mode)
        .Field("_fadeInLength", &AudioMixerSnapshotAsset::_fadeInLength)
        .Field("_snapshot", &AudioMixerSnapshotAsset::_snapshot);
}

void AudioMixerSnapshotBehaviour::OnInitialize()
{
    _mode = asset()._mode;
    _fadeLength = asset()._fadeInLength;
    _snapshot = asset()._snapshot;
}

void AudioMixerSnapshotBehaviour::OnBehaviourEnter(const PlayableFrame& frame)
{
    // Instant still passes a transition of 0.1. FadeInOverBlock takes the clip's own duration, so
    // a clip of 3 passes 3, and FadeInOverTime takes the asset's length whatever the clip's.
    switch (_mode) {
    case AudioMixerSnapshotAsset::Mode::Instant: return _snapshot.TransitionTo(0.1f);
    case AudioMixerSnapshotAsset::Mode::FadeInOverBlock: return _snapshot.TransitionTo(float(frame.duration));
    case AudioMixerSnapshotAsset::Mode::FadeInOverTime: return _snapshot.TransitionTo(_fadeLength);
    }
}

void SoundEffectAsset::Describe(TypeBuilder<SoundEffectAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_action", &SoundEffectAsset::_action)
        .Field("_audioSource", &SoundEffectAsset::_audioSource)
        .Field("_audioClip", &SoundEffectAsset::_audioClip)
        .Field("_soundEffectName", &SoundEffectAsset::_soundEffectName);
}

void SoundEffectBehaviour::OnInitialize()
{
    const SoundEffectAsset& authored = asset();
    _action = authored._action;
    _audioSource = Resolve(authored._audioSource);
    _audioClip = authored._audioClip;
    _soundEffectName = authored._soundEffectName;
}

void SoundEffectBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (!_audioSource)
        return Log::Info("SoundEffectBehaviour: No audiosource present on director {}!", director().object().name());

    // A source created below under this object can be found here at a later enter, which avoids
    // making another.
    _source = _audioSource->GetComponentInChildren<AudioSource>();
    if (!_source) {
        const TemplatePtr prefab = Assets::LoadResource<Template>("PositionalSoundEffectSourcePrefab");
        Placement placement;
        // An object outside a loaded scene is not used as the parent, but the prefab is still
        // created without one.
        if (const Scene* scene = _audioSource->scene(); scene && scene->isLoaded()) {
            placement.parent = &_audioSource->transform();
        } else {
            Log::Warning(director().object(),
                         "{0} trying to creating a sound effect instance with a non-scene object as a parent",
                         director().object().name());
        }
        if (prefab)
            _source = Instantiate(prefab, placement).GetComponentInChildren<AudioSource>(Inactive::Include);
    }

    // Comes after the search, because Stop works on the _source that the search sets.
    if (_action == SoundEffectAsset::Action::Stop)
        return Stop();

    // With no source or no clips, the named effect below still plays.
    if (_source && !_audioClip.empty()) {
        _source->clip = _audioClip[Random::Range(0, int(_audioClip.size()))];
        if (_source->isActiveAndEnabled())
            _source->Play();
    }
    _soundEffectName.Play(_audioSource->transform());
}

void SoundEffectBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    // With any other action, the exit leaves what was started playing.
    if (_action == SoundEffectAsset::Action::StartAndStop)
        Stop();
}

void SoundEffectBehaviour::Stop() const
{
    // The two sounds are stopped separately: the clip on its source, the named effect by the
    // transform it was played on.
    if (_source)
        _source->Stop();
    if (_audioSource)
        _soundEffectName.Stop(&_audioSource->transform());
}

}
