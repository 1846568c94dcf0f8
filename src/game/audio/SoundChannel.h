#pragma once

#include "engine/system/PerRun.h"
#include "game/audio/SoundEffectGroupData.h"

namespace qel {

/// One slot of the pool. Once its sound has ended or been cut off, it may be playing another.
class SoundChannel final : public Component {
public:
    using Sound = SoundEffectGroupData::Sound;

    static int GetNumberOfPlayingChannelsInClass(const SoundEffectChannelClassData& channelClass);
    static std::string GetClassDescription();

    /// The sound must be one of a bank that has been baked.
    void Play(const Sound& sound, Transform& location);
    void Stop();
    void StopIfLooping();
    void SetVolumePitchMultipliers(float volumeMultiplier, float pitchMultiplier) const;

    bool isPlaying() const { return _audioSource->isPlaying(); }
    double startTime() const { return _startTime; }

    /// These three stay as they were after the sound has ended.
    const Sound* sound() const { return _sound.get(); }
    Transform* location() const { return _location.get(); }
    const SoundEffectChannelClassData* channelClass() const { return _sound ? _sound->_channelClass.get() : nullptr; }

    /// Counts it in its sound's class, and takes it out of the count.
    void AllocateChannel();
    void ReleaseChannel();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { ReleaseChannel(); }

private:
    struct Allocation {
        ChannelClassPtr channelClass;
        int count = 0;
    };

    static int& CountOf(const ChannelClassPtr& channelClass);

    static PerRun<std::vector<Allocation>> _channelAllocation;

    Ref<AudioSource> _audioSource;
    std::shared_ptr<AudioSourceTemplateData> _template;
    std::shared_ptr<const Sound> _sound;  ///< It keeps its bank alive.
    Ref<Transform> _location;
    bool _allocated = false;
    double _startTime = 0;
};

}
