#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "game/audio/music/MusicTrackGroupData.h"

namespace qel {

class AudioSourceHelper;

/// Plays one track: the parts of a variant in step, after its intro, each faded on its own.
class MusicPlayer final : public Component {
public:
    using Track = MusicTrackGroupData::Track;
    using Variant = MusicTrackGroupData::Variant;

    /// An object with an audio source and an AudioSourceHelper. Given before Play.
    TemplatePtr _sourceTemplate;

    /// The track must outlive the player. With a variant to keep in step with, it starts on that variant's next bar.
    void Play(std::shared_ptr<const Track> track, std::string_view variantName, float fadeTime,
              const Variant* syncSource);
    void PlayVariant(std::string_view variantName, float fadeTime, float delay, const Variant* syncSource);
    const Variant* GetVariant(std::string_view name) const;

    /// Seconds to the next bar of that variant on the audio clock, a whole bar on a bar, and 0 without one.
    static float GetBeatSyncDelay(const Variant* syncSource);

    /// Each takes names separated by commas.
    void FadeInPart(std::string_view partNameListString, float fadeTime);
    void FadeOutPart(std::string_view partNameListString, float fadeTime);

    /// Brings back the parts that are meant to be heard.
    void FadeIn(float fadeTime);

    /// Silences it and leaves it running.
    void FadeOut(float fadeTime);

    /// Silences it, then destroys its object.
    void FadeToStop(float fadeTime);

    bool isFinished() const { return _isFinished; }
    const Variant* currentVariant() const { return _variant; }

    void OnFrame() override;

private:
    void FadePart(std::string_view partNameListString, float fadeTime, bool audible);

    std::shared_ptr<const Track> _track;
    const Variant* _variant = nullptr;
    std::vector<Ref<AudioSourceHelper>> _audioSource;  ///< "Part0", "Part1" and so on, all looping.
    std::vector<bool> _audioSourceEnable;              ///< For each part of the variant: it is meant to be heard.
    Ref<AudioSourceHelper> _introAudioSource;
    bool _fadingToStop = false;
    bool _isFinished = false;
};

}
