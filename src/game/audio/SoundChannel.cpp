/*
 * Plays one sound at a time on its own AudioSource, and keeps a count for each channel class that
 * all channels share. Play gives back the old sound's place, sets up the source, starts it and
 * counts the new sound. The place is given back on Stop, on the next Play, on destruction, or in
 * OnFrame once the sound has run out.
 */
#include "game/audio/SoundChannel.h"

namespace qel {
namespace {

/// Room for this many is made beforehand, so that playing allocates nothing.
constexpr size_t kExpectedClasses = 64;

}

PerRun<std::vector<SoundChannel::Allocation>> SoundChannel::_channelAllocation;

// Adds an entry at zero for a class not seen before. The reference is good only until another
// entry is added, which may move the vector.
int& SoundChannel::CountOf(const ChannelClassPtr& channelClass)
{
    const auto found = std::ranges::find(*_channelAllocation, channelClass, &Allocation::channelClass);
    return (found != _channelAllocation->end() ? *found : _channelAllocation->emplace_back(Allocation{channelClass}))
        .count;
}

int SoundChannel::GetNumberOfPlayingChannelsInClass(const SoundEffectChannelClassData& channelClass)
{
    for (const Allocation& allocation : *_channelAllocation)
        if (allocation.channelClass.get() == &channelClass)
            return allocation.count;
    return 0;
}

std::string SoundChannel::GetClassDescription()
{
    std::string description;
    for (const auto& [channelClass, count] : *_channelAllocation)
        description += fmt::format("{}: ({} of {} channels)", channelClass->name(), count, channelClass->_maxChannels);
    return description.empty() ? "No sounds with a SoundEffectChannelClass set are playing." : description;
}

void SoundChannel::OnCreate()
{
    _audioSource = object().GetOrAddComponent<AudioSource>();
    _channelAllocation->reserve(kExpectedClasses);
}

void SoundChannel::Play(const Sound& sound, Transform& location)
{
    // Must come before _sound changes, since the class to count down is found through it.
    ReleaseChannel();
    // This pointer aims at the sound but shares ownership of the bank that contains it.
    _sound = {sound._group->shared_from_this(), &sound};
    _location = location;
    transform().setPosition(location.TransformPoint(sound._sourceOffset));

    const auto& settings = sound._sourceTemplate ? sound._sourceTemplate : sound._group->_defaultSourceTemplate;
    if (!settings)
        return Log::Error("Error: Sound group {0} doesn't have a default source template!", sound._group->name());
    if (!sound.hasClips())
        return Log::Error("Sound {0} in group {1} has no clip!", sound._name.value(), sound._group->name());

    // The template sets plain volume and pitch, then the sound scales them, so the order matters.
    settings->Set(*_audioSource);
    _template = settings;
    sound.Set(*_audioSource, *settings);
    _audioSource->Play();
    _startTime = Time::now();
    AllocateChannel();
}

void SoundChannel::Stop()
{
    _audioSource->Stop();
    ReleaseChannel();
}

void SoundChannel::StopIfLooping()
{
    if (_audioSource->loop)
        Stop();
}

// Works from the template and not from the source's present values, so repeated calls do not
// compound. They do replace the volume and pitch drawn at Play.
void SoundChannel::SetVolumePitchMultipliers(float volumeMultiplier, float pitchMultiplier) const
{
    if (_template)
        Sound::SetVolumePitch(*_audioSource, *_template, volumeMultiplier, pitchMultiplier);
}

void SoundChannel::AllocateChannel()
{
    if (_allocated || !channelClass())
        return;
    _allocated = true;
    const int count = ++CountOf(_sound->_channelClass);
    // Going over is logged but not prevented: with a limit of 4, the fifth sound still plays and
    // counts.
    if (const int limit = channelClass()->_maxChannels;
        limit != SoundEffectChannelClassData::kUnlimited && count > limit)
        Log::Error("Sound {0} has exceeded maximum number of channels in class!", _sound->_name.value());
}

void SoundChannel::ReleaseChannel()
{
    // Clearing the flag in the same step lets this be called repeatedly while counting down once.
    if (std::exchange(_allocated, false))
        --CountOf(_sound->_channelClass);
}

void SoundChannel::OnFrame()
{
    if (_sound && _sound->_followSource && _location)
        transform().setPosition(_location->TransformPoint(_sound->_sourceOffset));
    // A loop is stopped at its place by whatever started it. Once that place has gone, as with the level that it was
    // in, nothing could stop it: it would go on over the title and every level after.
    if (_sound && !_location)
        StopIfLooping();
    // A sound that ends by itself is noticed only here, so its class stays counted until this
    // runs.
    if (!isPlaying())
        ReleaseChannel();
}

}
