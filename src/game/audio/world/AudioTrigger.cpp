/*
 * Plays single clips at a point in the world, each on a temporary object that a routine sets up
 * and later destroys. RandomAudio and ImpactSound choose a clip at random and hand it to the
 * current AudioTrigger; without one they play nothing. RandomAudio repeats on a timer, while
 * ImpactSound answers collisions.
 */
#include "game/audio/world/AudioTrigger.h"

#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Random.h"
#include "game/core/components/CameraHelper.h"

namespace qel {

void AudioTrigger::Describe(TypeBuilder<AudioTrigger>& type)
{
    type.Field("effectsMixerGroup", &AudioTrigger::effectsMixerGroup);
}

void AudioTrigger::PlayClipAt(AudioClipPtr clip, Vec3 position, float volume, bool threedee, float minDistance,
                              float maxDistance, float delay, float pitch)
{
    Object& holder = Object::Create("TempAudio");
    holder.transform().setPosition(position);
    // The routine is started on this trigger and not on the caller, and the position is fixed now,
    // before the delay. A prop can therefore move on while its sound plays where the impact was.
    StartRoutine(PlayClip(std::move(clip), holder, volume, threedee, minDistance, maxDistance, delay, pitch));
}

// The clip and the holder are taken by value because the routine outlives the call, and references
// to the caller's variables would dangle after the first wait. The holder may be destroyed from
// elsewhere during a wait, so it is tested after each one.
Routine AudioTrigger::PlayClip(AudioClipPtr clip, Ref<Object> holder, float volume, bool threedee, float minDistance,
                               float maxDistance, float delay, float pitch)
{
    co_await Seconds(delay);
    if (!holder)
        co_return;
    auto& source = holder->AddComponent<AudioSource>();
    source.clip = clip;
    source.output = effectsMixerGroup;
    source.dopplerLevel = 0;
    source.rollOff = RollOff::Linear;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    // A pitch outside the range is ignored, not clamped: 3 leaves the source at its own pitch, not
    // at 2.
    if (pitch >= 0.5f && pitch <= 2)
        source.pitch = pitch;
    if (volume != 1)
        source.volume = volume;
    source.spatialBlend = threedee ? 1.f : 0.f;
    source.Play();
    co_await Seconds(clip ? clip->length() : 0);
    if (holder)
        holder->Destroy();
}

void RandomAudio::Describe(TypeBuilder<RandomAudio>& type)
{
    type.Field("randomSounds", &RandomAudio::randomSounds)
        .Operation("StartRandomAudio", &RandomAudio::StartRandomAudio);
}

void RandomAudio::StartRandomAudio(float delay)
{
    StartRoutine(Playing(delay));
}

Routine RandomAudio::Playing(float delay)
{
    co_await Seconds(delay);
    // With an empty list there would be no valid index to pick below, so the routine ends.
    if (randomSounds.empty())
        co_return;
    while (true) {
        const AudioClipPtr& clip = randomSounds[size_t(Random::Range(0, int(randomSounds.size())))];
        const Camera* camera = CameraHelper::GetMainCamera();
        AudioTrigger* trigger = AudioTrigger::instance();
        // Both are looked up again each round, as they may change during the long wait. If either
        // is missing, this round is skipped and the next one tries again.
        if (camera && trigger) {
            Vec3 position = camera->transform().position();
            // The offsets follow the world axes, however the camera is turned. They put the clip
            // between about 4.2 and 8.5 metres from the camera, which is within the range of 1 to
            // 10 given below.
            position.x += Random::Range(-6.f, -3.f);
            position.y += Random::Range(-6.f, -3.f);
            trigger->PlayClipAt(clip, position, 1, true, 1, 10, 0, 1);
        }
        co_await Seconds(Random::Range(60.f, 90.f));
    }
}

void RandomAudio::Check() const
{
    if (randomSounds.empty() || std::ranges::count(randomSounds, nullptr) > 0)
        throw ContentError("randomSounds needs at least one clip, and no empty entry");
}

void ImpactSound::OnCollisionEnter(const Collision& collision)
{
    const std::vector<AudioClipPtr>& list = clips();
    AudioTrigger* trigger = AudioTrigger::instance();
    if (list.empty() || !trigger)
        return;
    const AudioClipPtr& clip = list[size_t(Random::Range(0, int(list.size())))];
    // The speed serves as the pitch, so PlayClipAt uses it only from 0.5 to 2. A hit at 1.5 plays
    // at pitch 1.5, while one at 0.2 or 5 plays at the source's own pitch.
    trigger->PlayClipAt(clip, transform().position(), 1, true, 1, 8, 0, Length(collision.ownVelocity));
}

}
