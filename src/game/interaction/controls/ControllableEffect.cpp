/*
 * Turns the normalised value of the control beside it into a timeline position, a playback speed,
 * an emission rate, a light or a volume. OnFirstFrame subscribes to the control, and each change
 * then goes through Apply, which blends between the two extremes of the chosen type. Playback
 * speed is the exception: Apply just stores it, and OnFrame moves the timeline.
 */
#include "game/interaction/controls/ControllableEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/lighting/Light.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/components/Beside.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

void ControllableEffect::Describe(TypeBuilder<ControllableEffect>& type)
{
    using T = ControllableEffect;
    type.Field("_type", &T::_type)
        .Field("_scrubTimeline", &T::_scrubTimeline)
        .Field("_minTime", &T::_minTime)
        .Field("_maxTime", &T::_maxTime)
        .Field("_speedTimeline", &T::_speedTimeline)
        .Field("_minSpeed", &T::_minSpeed)
        .Field("_maxSpeed", &T::_maxSpeed)
        .Field("_particleSystem", &T::_particleSystem)
        .Field("_minEmissionRate", &T::_minEmissionRate)
        .Field("_maxEmissionRate", &T::_maxEmissionRate)
        .Field("_light", &T::_light)
        .Field("_minLightBrightness", &T::_minLightBrightness)
        .Field("_maxLightBrightness", &T::_maxLightBrightness)
        .Field("_minLightColor", &T::_minLightColor)
        .Field("_maxLightColor", &T::_maxLightColor)
        .Field("_audioSource", &T::_audioSource)
        .Field("_minVolume", &T::_minVolume)
        .Field("_maxVolume", &T::_maxVolume);
}

// Looks at the reference that belongs to _type and ignores the others, so a filled light does not
// help an effect of the type Particle.
bool ControllableEffect::hasTarget() const
{
    switch (_type) {
    case EffectType::AnimationScrub: return bool(_scrubTimeline);
    case EffectType::AnimationSpeed: return bool(_speedTimeline);
    case EffectType::Particle: return bool(_particleSystem);
    case EffectType::Light: return bool(_light);
    case EffectType::AudioSource: return bool(_audioSource);
    }
    // Reached only if _type holds a value outside the enumeration, as each enumerator returns
    // above.
    return false;
}

void ControllableEffect::Check() const
{
    if (!hasTarget())
        throw ContentError(fmt::format("an effect of the type {} has nothing to act on", EnumName(_type)));
}

void ControllableEffect::OnFirstFrame()
{
    _controllable = Beside<DRELK_BaseControllable>(*this);
    if (!_controllable || !hasTarget())
        return;
    _controllable->valueChanged.Add(this, [this](const ControllableEvent& event) { Apply(event.normalizedValue); });

    // Manual mode leaves the timeline to Apply. This branch returns before the initial Apply, so
    // the control's value first reaches the timeline when it changes.
    if (_type == EffectType::AnimationScrub) {
        _scrubTimeline->setUpdateMode(DirectorUpdateMode::Manual);
        _scrubTimeline->Play();
        return;
    }
    if (_type == EffectType::AnimationSpeed)
        _speedTimeline->setUpdateMode(DirectorUpdateMode::Manual);
    // The event reports changes only, so the control's starting value has to be fetched once.
    Apply(_controllable->GetNormalizedValue());
}

void ControllableEffect::Apply(float share)
{
    // Tested on each change and not just at the start, so a reference that has since become empty
    // is passed over.
    if (!hasTarget())
        return;
    switch (_type) {
    case EffectType::AnimationScrub:
        // With a range of 2 to 6 and a share of 0.25, the time is 3. The new time shows once
        // Evaluate is called.
        _scrubTimeline->setTime(std::lerp(_minTime, _maxTime, double(share)));
        _scrubTimeline->Evaluate();
        Log::Info("Time: {}", _scrubTimeline->time());
        break;
    case EffectType::AnimationSpeed: _speed = std::lerp(_minSpeed, _maxSpeed, double(share)); break;
    case EffectType::Particle: _particleSystem->setRate(Lerp(_minEmissionRate, _maxEmissionRate, share)); break;
    case EffectType::Light:
        _light->intensity = Lerp(_minLightBrightness, _maxLightBrightness, share);
        _light->colour = Lerp(_minLightColor, _maxLightColor, share);
        break;
    case EffectType::AudioSource: _audioSource->volume = Lerp(_minVolume, _maxVolume, share); break;
    }
}

void ControllableEffect::OnFrame()
{
    if (_type != EffectType::AnimationSpeed || !_speedTimeline)
        return;
    const double time = _speedTimeline->time() + _speed * Time::delta();
    const double duration = _speedTimeline->duration();
    // Loops and keeps the excess: in a timeline of 10 s, 9.9 plus a step of 0.2 gives 10.1, which
    // becomes 0.1. One duration is taken off, so a step is expected to be shorter than the
    // timeline.
    _speedTimeline->setTime(time > duration ? time - duration : time);
    _speedTimeline->Evaluate();
}

}
