/*
 * Owns a fixed pool of channels and the banks, and matches a named sound to a channel. Init bakes
 * the banks and then fills the pool. Play looks the name up, picks an idle channel or cuts off an
 * old sound, and hands the rest to SoundChannel. Stop and the count for an object read what each
 * channel remembers of its last sound.
 */
#include "game/audio/SoundEffectSystem.h"

#include "engine/scene/Scenes.h"
#include "engine/sound/Audio.h"

namespace qel {

void SoundEffectSystem::Describe(TypeBuilder<SoundEffectSystem>& type)
{
    using T = SoundEffectSystem;
    type.Field("_channelTemplate", &T::_channelTemplate)
        .Field("_maxChannels", &T::_maxChannels)
        .Field("_soundEffectGroup", &T::_soundEffectGroup);
}

void SoundEffectSystem::Init()
{
    // Play may already have called this, and a second run would double the pool.
    if (std::exchange(_initialised, true))
        return;
    *_instance = this;

    if (object().childCount() > 0)
        Log::Error(*this, "SoundEffectSystem has children! These should be removed in the scene!");
    // Done before the pool is filled, as the channels become children too.
    for (Object& child : object().children())
        child.Destroy();

    // FindSound sees only baked banks. An empty slot is logged and stays in the list, so each
    // later search tests for null as well.
    for (const auto& bank : _soundEffectGroup) {
        if (bank)
            bank->BakeDictionary();
        else
            Log::Error(*this, "Null sound effect group present in SoundEffectSystem!");
    }

    // The template need not carry a SoundChannel, as one is added where it is lacking.
    for (int i = 0; i < _maxChannels; ++i)
        _channel.emplace_back(
            Instantiate(_channelTemplate, {.parent = &transform()}).GetOrAddComponent<SoundChannel>());
}

SoundChannel* SoundEffectSystem::Play(const HashedString& name, Transform& location)
{
    // A sound may be asked for before the system has set itself up, so it is found and initialised
    // here.
    if (auto* waiting = instance() ? nullptr : FindComponent<SoundEffectSystem>())
        waiting->Init();
    if (instance())
        return Play(instance()->FindSound(name), location);

    // Logged once, since sounds may be asked for again and again.
    if (!std::exchange(*_warned, true))
        Log::Error("Attempting to play sound effect but no SoundEffectSystem exists in the scene!");
    return nullptr;
}

SoundChannel* SoundEffectSystem::Play(const Sound* sound, Transform& location)
{
    SoundChannel* channel = sound && instance() ? instance()->FindFreeChannel(sound->_channelClass.get()) : nullptr;
    if (channel)
        channel->Play(*sound, location);
    return channel;
}

const SoundEffectSystem::Sound* SoundEffectSystem::FindSound(const HashedString& name) const
{
    // The search goes on after a match so that duplicates are reported, and the last match wins:
    // with the name in banks 0 and 2, the sound of bank 2 plays.
    const Sound* found = nullptr;
    for (const auto& bank : _soundEffectGroup)
        if (const Sound* sound = bank ? bank->Get(name) : nullptr)
            if (const Sound* earlier = std::exchange(found, sound))
                Log::Warning(object(), "Error: Duplicate sound named <{0}> in group <{1}> and <{2}>", name.value(),
                             bank->name(), earlier->_group->name());
    return found;
}

SoundChannel* SoundEffectSystem::FindFreeChannel(const SoundEffectChannelClassData* channelClass) const
{
    // A full class reuses one of its own channels even if others are idle, which keeps it within
    // its limit. With a limit of 4 and 4 counted, the oldest makes way for the new sound. If all
    // four are loops the result is null, and the new sound is dropped.
    if (channelClass && channelClass->_maxChannels != SoundEffectChannelClassData::kUnlimited &&
        SoundChannel::GetNumberOfPlayingChannelsInClass(*channelClass) >= channelClass->_maxChannels)
        return StopOldestChannelInClass(channelClass);

    const auto idle =
        std::ranges::find_if(_channel, [](const Ref<SoundChannel>& channel) { return !channel->isPlaying(); });
    return idle != _channel.end() ? idle->get() : StopOldestChannel();
}

// A null class stands for every class. Loops are passed over, so only sounds that would end by
// themselves are cut off.
SoundChannel* SoundEffectSystem::StopOldestChannelInClass(const SoundEffectChannelClassData* channelClass) const
{
    SoundChannel* oldest = nullptr;
    for (const Ref<SoundChannel>& channel : _channel) {
        const bool qualifies = channel->isPlaying() && channel->sound() && !channel->sound()->_loop &&
                               (!channelClass || channel->channelClass() == channelClass);
        // Ties go to the later channel: for start times 3.0, 1.5 and 1.5, the third is chosen.
        if (qualifies && channel->startTime() <= (oldest ? oldest->startTime() : Time::now()))
            oldest = channel.get();
    }
    // Stopping also takes it out of its class's count, which makes room before the new sound is
    // counted.
    if (oldest)
        oldest->Stop();
    return oldest;
}

void SoundEffectSystem::Stop(const HashedString& name, const Transform* location)
{
    if (!instance())
        return;
    // Channels remember a sound after it ends, so this may stop a silent one, whose place in the
    // count is not given back twice.
    for (const Ref<SoundChannel>& channel : instance()->_channel)
        if (channel->sound() && channel->sound()->_name == name && (!location || channel->location() == location))
            channel->Stop();
}

int SoundEffectSystem::GetChannelCountForObject(const Transform& location) const
{
    return int(std::ranges::count_if(_channel, [&](const Ref<SoundChannel>& channel) {
        // The location outlasts the sound, so it proves nothing unless the channel is playing.
        return channel->isPlaying() && channel->location() == &location;
    }));
}

void SoundEffectSystem::PauseAll()
{
    // Set on Audio as a whole and not channel by channel, so the pool's own records do not change.
    Audio::setPaused(true);
}

void SoundEffectSystem::ResumeAll()
{
    Audio::setPaused(false);
}

// No value means that there is no system, while an empty list means that its banks hold no sounds.
// Names found in several banks are repeated.
std::optional<std::vector<std::string>> SoundEffectSystem::GetSoundNamesList()
{
    const auto* system = FindComponent<SoundEffectSystem>();
    if (!system)
        return std::nullopt;

    std::vector<std::string> names;
    for (const auto& bank : system->_soundEffectGroup)
        if (bank)
            for (const auto& entry : bank->_dictionary)
                names.push_back(entry._soundName.value());
    return names;
}

const SoundEffectSystem::Sound* SoundEffectSystem::GetEditorSoundData(const HashedString& name)
{
    // Searches for the component instead of using instance(), which is set only by Init.
    const auto* system = FindComponent<SoundEffectSystem>();
    return system ? system->FindUnbaked(name) : nullptr;
}

const SoundEffectSystem::Sound* SoundEffectSystem::FindUnbaked(const HashedString& name) const
{
    // Stops at the first match, and gives no warning of duplicates.
    for (const auto& bank : _soundEffectGroup)
        if (const Sound* sound = bank ? bank->GetInEditor(name) : nullptr)
            return sound;
    return nullptr;
}

}
