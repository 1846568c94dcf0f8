/*
 * Plays one train of short vibrations per hand, timed by the unscaled clock, and a new train
 * replaces the one in progress. Start gives the first tick at once, and Update gives the rest as
 * they fall due.
 */
#include "toolkit/rig/Haptics.h"

#include "engine/sound/AudioClip.h"
#include "engine/system/Time.h"

namespace qel {
namespace {

constexpr float kTickSeconds = 0.025f;

}

void Haptics::Pulse(Hand hand, float strength, float duration, float interval)
{
    Get().Start(hand, {.strength = Clamp01(strength), .interval = interval}, duration);
}

void Haptics::Pulse(Hand hand, const AudioClip& clip)
{
    // A stereo clip at 48000 Hz gives 2400 samples a tick. The minimum of 1 keeps the divisions
    // below from dividing by zero.
    const auto samplesPerTick = size_t(std::max(kTickSeconds * float(clip.sampleRate() * clip.channelCount()), 1.f));
    const std::vector<int16_t> samples = clip.ReadSamples();
    // The extra place takes the remainder: 5000 samples at 2400 a tick need three peaks.
    std::vector<float> peaks(samples.size() / samplesPerTick + 1);
    for (size_t i = 0; i < samples.size(); ++i)
        peaks[i / samplesPerTick] = std::max(peaks[i / samplesPerTick], std::abs(float(samples[i])) / 32768);
    Get().Start(hand, {.envelope = std::move(peaks), .interval = kTickSeconds}, float(clip.length()));
}

void Haptics::Start(Hand hand, Train train, float duration)
{
    train.next = Time::unscaledNow();
    train.end = train.next + duration;
    _trains[hand] = std::move(train);
    Tick(hand);
}

void Haptics::Tick(Hand hand)
{
    Train& train = _trains[hand];
    const float strength = train.ticks < train.envelope.size() ? train.envelope[train.ticks] : train.strength;
    Rig::Get().Vibrate(hand, strength, kTickSeconds);
    ++train.ticks;
    // An interval shorter than a frame, such as zero, moves on by the frame's length instead.
    train.next += std::max(train.interval, Time::unscaledDelta());
}

void Haptics::Update()
{
    for (const Hand hand : kHands)
        if (const Train& train = _trains[hand]; train.next <= Time::unscaledNow() && train.next < train.end)
            Tick(hand);
}

}
