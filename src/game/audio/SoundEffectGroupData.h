#pragma once

#include "game/audio/AudioSourceTemplateData.h"
#include "game/audio/HashedString.h"

#include <unordered_map>

namespace qel {

/// Sounds that share a limit on how many of them play at once.
class SoundEffectChannelClassData final : public Asset {
public:
    static constexpr int kUnlimited = -1;

    static void Describe(TypeBuilder<SoundEffectChannelClassData>& type)
    {
        type.Field("_maxChannels", &SoundEffectChannelClassData::_maxChannels);
    }

    int _maxChannels = 0;
};

using ChannelClassPtr = std::shared_ptr<SoundEffectChannelClassData>;

/// A sound bank.
class SoundEffectGroupData final : public Asset, public std::enable_shared_from_this<SoundEffectGroupData> {
public:
    struct Sound {
        static void Describe(TypeBuilder<Sound>& type);

        /// Draws the clip, the pitch and the volume, in that order. It must have a clip.
        void Set(AudioSource& source, const AudioSourceTemplateData& settings) const;
        static void SetVolumePitch(AudioSource& source, const AudioSourceTemplateData& settings, float volumeMultiplier,
                                   float pitchMultiplier);

        bool hasClips() const { return !_clip.empty() && std::ranges::count(_clip, nullptr) == 0; }
        void Check() const;

        std::vector<AudioClipPtr> _clip;
        bool _loop = false;
        float _minVolume = 1;
        float _maxVolume = 1;
        float _minPitch = 1;
        float _maxPitch = 1;
        bool _followSource = false;
        Vec3 _sourceOffset;  ///< In the location's own space.
        std::shared_ptr<AudioSourceTemplateData> _sourceTemplate;
        ChannelClassPtr _channelClass;

        // Filled in by baking.
        HashedString _name;
        const SoundEffectGroupData* _group = nullptr;
    };

    struct SoundDictionaryEntry {
        static void Describe(TypeBuilder<SoundDictionaryEntry>& type);

        HashedString _soundName;
        Sound _sound;
    };

    static void Describe(TypeBuilder<SoundEffectGroupData>& type);

    /// Builds the table that Get looks in, once.
    void BakeDictionary();
    const Sound* Get(const HashedString& name) const;

    /// Needs no baking.
    const Sound* GetInEditor(const HashedString& name) const;

    std::vector<SoundDictionaryEntry> _dictionary;

    /// The default source template used for all sounds which don't have one set.
    std::shared_ptr<AudioSourceTemplateData> _defaultSourceTemplate;

private:
    std::optional<std::unordered_map<int32_t, const Sound*>> _soundDictionary;
};

}
