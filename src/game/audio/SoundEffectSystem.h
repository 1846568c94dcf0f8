#pragma once

#include "engine/data/Template.h"
#include "game/audio/SoundChannel.h"

namespace qel {

/// Plays the sounds of its banks on a fixed pool of channels. When there is none to spare, the oldest sound that does
/// not loop gives way. Playing allocates nothing.
class SoundEffectSystem final : public Component {
public:
    using Sound = SoundEffectGroupData::Sound;

    static void Describe(TypeBuilder<SoundEffectSystem>& type);
    static SoundEffectSystem* instance() { return _instance->get(); }

    /// Both give null if there is no such sound, or no channel for it.
    static SoundChannel* Play(const HashedString& name, Transform& location);
    static SoundChannel* Play(const Sound* sound, Transform& location);

    /// At that location or, without one, everywhere.
    static void Stop(const HashedString& name, const Transform* location);

    /// Of all sound: music and dialogue too.
    static void PauseAll();
    static void ResumeAll();

    // For tools. They work on a system that has not been set up.
    static std::optional<std::vector<std::string>> GetSoundNamesList();
    static const Sound* GetEditorSoundData(const HashedString& name);
    const Sound* FindUnbaked(const HashedString& name) const;

    void Init();

    std::span<const Ref<SoundChannel>> channelList() const { return _channel; }
    int GetChannelCountForObject(const Transform& location) const;

    SoundChannel* FindFreeChannel(const SoundEffectChannelClassData* channelClass) const;
    SoundChannel* StopOldestChannel() const { return StopOldestChannelInClass(nullptr); }

    /// Of any class, if none is given.
    SoundChannel* StopOldestChannelInClass(const SoundEffectChannelClassData* channelClass) const;

    void OnCreate() override { Init(); }

private:
    const Sound* FindSound(const HashedString& name) const;

    static inline PerRun<Ref<SoundEffectSystem>> _instance;
    static inline PerRun<bool> _warned;

    TemplatePtr _channelTemplate;
    int _maxChannels = 24;
    std::vector<std::shared_ptr<SoundEffectGroupData>> _soundEffectGroup;

    std::vector<Ref<SoundChannel>> _channel;
    bool _initialised = false;
};

}
