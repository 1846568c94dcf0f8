/*
 * Connects the two events of an interaction to sound: each sets its own clip on one shared audio
 * source, starts it after a delay, and plays a sound effect. OnCreate settles the source and the
 * interaction first, and Play then serves both events.
 */
#include "game/interaction/sources/InteractionAudio.h"

#include "engine/sound/AudioSource.h"
#include "game/interaction/Interaction.h"

namespace qel {

void InteractionAudio::Describe(TypeBuilder<InteractionAudio>& type)
{
    using T = InteractionAudio;
    type.Field("_completeAudioClip", &T::_completeAudioClip)
        .Field("_completeDelay", &T::_completeDelay)
        .Field("_completeSoundEffectName", &T::_completeSoundEffectName)
        .Field("_uncompleteAudioClip", &T::_uncompleteAudioClip)
        .Field("_uncompleteDelay", &T::_uncompleteDelay)
        .Field("_uncompleteSoundEffectName", &T::_uncompleteSoundEffectName)
        .Field("_source", &T::_source)
        .Field("_sourcePrefab", &T::_sourcePrefab);
}

void InteractionAudio::OnCreate()
{
    if (!_source)
        _source = GetComponent<AudioSource>();
    // The copy becomes a child, so it moves with this object. If no source is found at all, the
    // sound effects still play.
    if (!_source && _sourcePrefab)
        _source = Instantiate(_sourcePrefab, {.parent = &transform()}).GetComponent<AudioSource>();

    _interaction = GetComponent<Interaction>();
    // The flag is set only once an interaction is found, and it keeps a repeated OnCreate from
    // adding the handlers twice.
    if (!_interaction || std::exchange(_attached, true))
        return;
    _interaction->onInteractionComplete.Add(
        this, [this] { Play(_completeAudioClip, _completeDelay, _completeSoundEffectName, false); });
    _interaction->onInteractionUncomplete.Add(
        this, [this] { Play(_uncompleteAudioClip, _uncompleteDelay, _uncompleteSoundEffectName, true); });
}

void InteractionAudio::Play(const AudioClipPtr& clip, float delay, const SoundEffect& effect, bool onlyIfEnabled) const
{
    if (_source) {
        _source->clip = clip;
        // A switched-off source plays nothing either way, but a completion says so in the log.
        if (!onlyIfEnabled || _source->isActiveAndEnabled())
            _source->PlayDelayed(delay);
    }
    effect.Play(transform());
}

}
