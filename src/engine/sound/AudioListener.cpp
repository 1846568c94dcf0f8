/*
 * Enters listeners and reverb zones in Audio's lists when they are enabled and erases them when
 * they are disabled. The lists hold plain pointers in the order of enabling, so the erasing is
 * what keeps them from dangling.
 */
#include "engine/sound/AudioListener.h"

#include "engine/sound/Audio.h"

namespace qel {

void AudioListener::Describe(TypeBuilder<AudioListener>& type)
{
    type.Field("treble", &AudioListener::treble);
}

void AudioListener::OnEnable()
{
    Audio::Get()._listeners.push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(Audio::Get()._listeners, this);
}

void ReverbZone::Describe(TypeBuilder<ReverbZone>& type)
{
    type.Field("minDistance", &ReverbZone::minDistance)
        .Field("maxDistance", &ReverbZone::maxDistance)
        .Field("level", &ReverbZone::level)
        .Field("decayTime", &ReverbZone::decayTime);
}

// Falls in a straight line between the two distances. With the default settings, a point 12 away
// gets 0.5 * (1 - 0.4) = 0.3.
float ReverbZone::LevelAt(Vec3 point) const
{
    const float distance = Distance(point, transform().position());
    return distance < maxDistance ? Clamp01(level) * (1 - InverseLerp(minDistance, maxDistance, distance)) : 0;
}

void ReverbZone::OnEnable()
{
    Audio::Get()._zones.push_back(this);
}

void ReverbZone::OnDisable()
{
    std::erase(Audio::Get()._zones, this);
}

}
