/*
 * Ties the template's fields to their names in content, and copies them onto an AudioSource.
 */
#include "game/audio/AudioSourceTemplateData.h"

namespace qel {

void AudioSourceTemplateData::Describe(TypeBuilder<AudioSourceTemplateData>& type)
{
    using T = AudioSourceTemplateData;
    // The strings are the keys in content, so they must stay as spelled, "_spacialBlend" included,
    // even if a member is renamed.
    type.Field("_outputAudioMixerGroup", &T::_outputAudioMixerGroup)
        .Field("_bypassEffects", &T::_bypassEffects)
        .Field("_bypassListenerEffects", &T::_bypassListenerEffects)
        .Field("_bypassReverbZones", &T::_bypassReverbZones)
        .Field("_priority", &T::_priority)
        .Field("_volume", &T::_volume)
        .Field("_pitch", &T::_pitch)
        .Field("_stereoPan", &T::_stereoPan)
        .Field("_spacialBlend", &T::_spacialBlend)
        .Field("_reverbZoneMix", &T::_reverbZoneMix)
        .Field("_rollOffMode", &T::_rollOffMode)
        .Field("_rolloffMinDistance", &T::_rolloffMinDistance)
        .Field("_rolloffMaxDistance", &T::_rolloffMaxDistance)
        .Field("_customRollOffCurve", &T::_customRollOffCurve);
}

// Overwrites volume and pitch outright, so it must run before Sound::Set, which scales them. The
// clip and the loop flag are left for that call to fill in.
void AudioSourceTemplateData::Set(AudioSource& source) const
{
    source.output = _outputAudioMixerGroup;
    source.bypassEffects = _bypassEffects;
    source.bypassListenerEffects = _bypassListenerEffects;
    source.bypassReverbZones = _bypassReverbZones;
    source.priority = _priority;
    source.volume = _volume;
    source.pitch = _pitch;
    source.stereoPan = _stereoPan;
    source.spatialBlend = _spacialBlend;
    source.reverbZoneMix = _reverbZoneMix;
    source.rollOff = _rollOffMode;
    source.minDistance = _rolloffMinDistance;
    source.maxDistance = _rolloffMaxDistance;
    // In the other modes the source keeps whatever curve an earlier sound gave it.
    if (_rollOffMode == RollOffMode::Custom)
        source.customRollOff = _customRollOffCurve;
}

}
