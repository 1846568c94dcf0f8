/*
 * Sets a light's intensity and a flare's brightness from the average of the latest random draws.
 * Each frame puts one draw into a ring buffer and corrects a running sum, so a longer window costs
 * no more per frame. Once the time limit passes, both go to 0 and frames do nothing until OnEnable
 * starts the timer again.
 */
#include "game/effects/lights/LightFlicker.h"

#include "engine/data/ContentError.h"
#include "engine/render/lighting/LensFlare.h"
#include "engine/render/lighting/Light.h"
#include "engine/system/Random.h"

namespace qel {

void LightFlicker::Describe(TypeBuilder<LightFlicker>& type)
{
    using T = LightFlicker;
    type.Field("light", &T::light)
        .Field("minIntensity", &T::minIntensity)
        .Field("maxIntensity", &T::maxIntensity)
        .Field("flare", &T::flare)
        .Field("minFlareIntensity", &T::minFlareIntensity)
        .Field("maxFlareIntensity", &T::maxFlareIntensity)
        .Field("smoothing", &T::smoothing)
        .Field("disableTime", &T::disableTime)
        .Operation("Reset", &T::Reset);
}

void LightFlicker::Check() const
{
    if (smoothing < 1)
        throw ContentError("smoothing must be 1 or more");
}

void LightFlicker::Reset()
{
    // The old draws stay in the buffer, but a count of 0 hides them, so the next average is that
    // of a single draw.
    _oldest = _count = 0;
    lastSum = 0;
}

void LightFlicker::OnFirstFrame()
{
    if (!light)
        light = GetComponent<Light>();
    if (!flare)
        flare = GetComponent<LensFlare>();
}

void LightFlicker::OnEnable()
{
    elapsedTime = 0;
    running = true;
}

void LightFlicker::OnFrame()
{
    if (!running || (!light && !flare))
        return;
    // With a limit of 0 the time stays at 0, and the test at the end, 0 > 0, does not turn the
    // light off.
    if (disableTime > 0)
        elapsedTime += Time::delta();

    // A smoothing below 1 averages a single draw, as 1 does, rather than emptying the queue for ever.
    const size_t capacity = size_t(std::max(smoothing, 1));
    if (smoothQueue.size() != capacity) {
        smoothQueue.assign(capacity, 0);
        Reset();
    }
    // The oldest draw leaves before the new one enters. With room for 2 and draws of 0.2, 0.6 and
    // 1.0, the sum goes from 0.8 to 0.6 to 1.6, the average is 0.8, and the default range gives an
    // intensity of 1.6.
    if (_count == capacity) {
        lastSum -= smoothQueue[_oldest];
        _oldest = (_oldest + 1) % capacity;
        --_count;
    }
    const float draw = Random::Value();
    smoothQueue[(_oldest + _count++) % capacity] = draw;
    lastSum += draw;

    const float average = lastSum / float(_count);
    if (light)
        light->intensity = Lerp(minIntensity, maxIntensity, average);
    if (flare)
        flare->brightness = Lerp(minFlareIntensity, maxFlareIntensity, average);

    if (elapsedTime > disableTime) {
        running = false;
        if (light)
            light->intensity = 0;
        if (flare)
            flare->brightness = 0;
    }
}

}
