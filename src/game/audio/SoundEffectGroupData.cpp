/*
 * Describes the banks, draws the random variation of each sound, and finds sounds by name.
 * BakeDictionary builds a table from name hash to sound, and gives each sound its name and bank,
 * which SoundChannel relies on. Until then Get finds nothing, while GetInEditor searches the list
 * itself.
 */
#include "game/audio/SoundEffectGroupData.h"

#include "engine/system/Random.h"

namespace qel {

void SoundEffectGroupData::Sound::Describe(TypeBuilder<Sound>& type)
{
    type.Field("_clip", &Sound::_clip)
        .Field("_loop", &Sound::_loop)
        .Field("_minVolume", &Sound::_minVolume)
        .Field("_maxVolume", &Sound::_maxVolume)
        .Field("_minPitch", &Sound::_minPitch)
        .Field("_maxPitch", &Sound::_maxPitch)
        .Field("_followSource", &Sound::_followSource)
        .Field("_sourceOffset", &Sound::_sourceOffset)
        .Field("_sourceTemplate", &Sound::_sourceTemplate)
        .Field("_channelClass", &Sound::_channelClass);
}

void SoundEffectGroupData::SoundDictionaryEntry::Describe(TypeBuilder<SoundDictionaryEntry>& type)
{
    type.Field("_soundName", &SoundDictionaryEntry::_soundName).Field("_sound", &SoundDictionaryEntry::_sound);
}

void SoundEffectGroupData::Describe(TypeBuilder<SoundEffectGroupData>& type)
{
    type.Field("_dictionary", &SoundEffectGroupData::_dictionary)
        .Field("_defaultSourceTemplate", &SoundEffectGroupData::_defaultSourceTemplate);
}

void SoundEffectGroupData::Sound::Check() const
{
    if (!hasClips())
        throw ContentError("a sound needs at least one clip");
}

void SoundEffectGroupData::Sound::Set(AudioSource& source, const AudioSourceTemplateData& settings) const
{
    // An empty list has no valid index, so SoundChannel::Play checks hasClips first.
    source.clip = _clip[Random::Range(0, int(_clip.size()))];
    // Separate statements fix the order of the draws, which C++ would not do for two calls among
    // one function's arguments.
    const float pitch = Random::Range(_minPitch, _maxPitch);
    const float volume = Random::Range(_minVolume, _maxVolume);
    SetVolumePitch(source, settings, volume, pitch);
    source.loop = _loop;
}

void SoundEffectGroupData::Sound::SetVolumePitch(AudioSource& source, const AudioSourceTemplateData& settings,
                                                 float volumeMultiplier, float pitchMultiplier)
{
    source.volume = settings.volume() * volumeMultiplier;
    source.pitch = settings.pitch() * pitchMultiplier;
}

void SoundEffectGroupData::BakeDictionary()
{
    if (_soundDictionary)
        return;

    // Made before the loop, so that even an empty bank counts as baked.
    _soundDictionary.emplace();
    for (auto& [name, sound] : _dictionary) {
        // The table points into _dictionary, which must not grow or be reordered afterwards. On a
        // clash the first entry stays: if entries 0 and 3 share a hash, Get gives entry 0, and
        // entry 3 gets no name or bank.
        if (!_soundDictionary->emplace(name.hash(), &sound).second) {
            Log::Error("Fatal hash conflict! Sound name {0} has duplicate hash {1}", name.value(), name.hash());
            continue;
        }
        sound._name = name;
        sound._group = this;
    }
}

const SoundEffectGroupData::Sound* SoundEffectGroupData::Get(const HashedString& name) const
{
    if (!_soundDictionary)
        return nullptr;
    const auto found = _soundDictionary->find(name.hash());
    return found != _soundDictionary->end() ? found->second : nullptr;
}

const SoundEffectGroupData::Sound* SoundEffectGroupData::GetInEditor(const HashedString& name) const
{
    // Equality compares hashes only, and the first match wins, as in the baked table. A sound from
    // an unbaked bank has no _group yet, so it is not fit for a channel to play.
    const auto found = std::ranges::find(_dictionary, name, &SoundDictionaryEntry::_soundName);
    return found != _dictionary.end() ? &found->_sound : nullptr;
}

}
