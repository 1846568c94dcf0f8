/*
 * Plays one track through a set of child audio sources, each with a helper that does its fading.
 * Play builds the sources and hands over to PlayVariant, which puts clips on them and schedules
 * them on the audio clock. Part fades and whole-player fades then only set volume targets, and the
 * sources keep running in step underneath. OnFrame watches the sources to set the finished flag
 * or, after FadeToStop, to destroy the object.
 */
#include "game/audio/music/MusicPlayer.h"

#include "engine/sound/Audio.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/music/AudioSourceHelper.h"

namespace qel {

void MusicPlayer::Play(std::shared_ptr<const Track> track, std::string_view variantName, float fadeTime,
                       const Variant* syncSource)
{
    _track = std::move(track);
    size_t partCount = 0;
    // There is one source for each part of the largest variant, so that part i of whichever
    // variant is chosen has a source i. Variants of 2, 4 and 3 parts give 4 sources.
    for (const Variant& variant : _track->_variant)
        partCount = std::max(partCount, variant._part.size());

    const auto makeSource = [this](std::string name, bool loop) {
        Object& copy = Instantiate(_sourceTemplate, {.parent = &transform()});
        copy.setName(std::move(name));
        auto& helper = copy.GetOrAddComponent<AudioSourceHelper>();
        helper.source().loop = loop;
        return Ref(helper);
    };
    for (size_t i = 0; i < partCount; ++i)
        _audioSource.push_back(makeSource(fmt::format("Part{}", i), true));
    _introAudioSource = makeSource("Intro", false);

    PlayVariant(variantName, fadeTime, 0, syncSource);
}

const MusicPlayer::Variant* MusicPlayer::GetVariant(std::string_view name) const
{
    return _track ? _track->GetVariant(name) : nullptr;
}

float MusicPlayer::GetBeatSyncDelay(const Variant* syncSource)
{
    if (!syncSource)
        return 0;
    const float bar = syncSource->barLength();
    if (bar <= 0) {
        Log::Error("Variant {} has no bar to keep in step with", syncSource->_name);
        return 0;
    }
    // Bars are counted from zero on the audio clock. At 120 beats a minute and 4 beats a bar lasts
    // 2 seconds: at clock 7.5 the last one began at 6, so 0.5 seconds are left. At clock 8 the
    // remainder is zero and the result is a full 2.
    const double clock = Audio::clock();
    return float(bar - (clock - bar * std::floor(clock / bar)));
}

void MusicPlayer::PlayVariant(std::string_view variantName, float fadeTime, float delay, const Variant* syncSource)
{
    const Variant* variant = GetVariant(variantName);
    // An unknown name returns before anything is changed, so what was playing goes on.
    if (!variant)
        return Log::Error(*this, "Can't find music variant {}!", variantName);
    _variant = variant;
    _isFinished = false;

    // The parts start after the intro, on the same sample of the audio clock.
    const double start = GetBeatSyncDelay(syncSource) + delay;
    double intro = 0;
    if (variant->_intro) {
        _introAudioSource->source().clip = variant->_intro;
        _introAudioSource->source().PlayDelayed(start);
        intro = variant->_intro->length();
        // A new helper has volume zero, so the intro would be silent without this fade, even
        // though it takes no time.
        _introAudioSource->StartFadeIn(0, 1);
    }

    _audioSourceEnable.assign(variant->_part.size(), false);
    for (size_t i = 0; i < variant->_part.size(); ++i) {
        const MusicTrackGroupData::Part& part = variant->_part[i];
        AudioSourceHelper& fader = *_audioSource[i];
        fader.source().clip = part._clip;
        // Parts that are not enabled are started too, silently, so that they are in step when they
        // are faded in later. With 0.5 seconds to the next bar and an intro of 3 seconds, every
        // part starts at 3.5.
        fader.source().PlayDelayed(start + intro);
        if (part._defaultEnabled)
            fader.StartFadeIn(intro == 0 && variant->_useFadeIn ? fadeTime : 0, 1);
        _audioSourceEnable[i] = part._defaultEnabled;
    }
}

void MusicPlayer::FadeInPart(std::string_view partNameListString, float fadeTime)
{
    FadePart(partNameListString, fadeTime, true);
}

void MusicPlayer::FadeOutPart(std::string_view partNameListString, float fadeTime)
{
    FadePart(partNameListString, fadeTime, false);
}

// Names must match exactly, and several parts may share one. A name that matches nothing is passed
// over without an error. The direction lies in the target volume alone, and the flag is kept
// beside it so that a later FadeIn leaves a part silent that was faded out here.
void MusicPlayer::FadePart(std::string_view partNameListString, float fadeTime, bool audible)
{
    for (const std::string_view name : Split(partNameListString, ',')) {
        if (!_variant) {
            Log::Error(*this, "On track {0} someone is looking for a variant that does not exist. ",
                       _track ? _track->_name : "");
            continue;
        }
        for (size_t i = 0; i < _variant->_part.size(); ++i) {
            const MusicTrackGroupData::Part& part = _variant->_part[i];
            if (!part._clip) {
                Log::Error(*this, "Variant {0} has a problem with part {1}", _variant->_name, i);
            } else if (part._name == name) {
                _audioSource[i]->StartFadeIn(fadeTime, audible ? 1 : 0);
                _audioSourceEnable[i] = audible;
            }
        }
    }
}

void MusicPlayer::FadeIn(float fadeTime)
{
    for (size_t i = 0; i < _audioSourceEnable.size(); ++i)
        if (_audioSourceEnable[i])
            _audioSource[i]->StartFadeIn(fadeTime, 1);
    if (_introAudioSource)
        _introAudioSource->StartFadeIn(fadeTime, 1);
}

void MusicPlayer::FadeOut(float fadeTime)
{
    // The enabled flags are left as they are, since FadeIn reads them to know which parts to bring
    // back.
    for (size_t i = 0; i < _audioSourceEnable.size(); ++i)
        _audioSource[i]->StartFadeOut(fadeTime, 0);
    if (_introAudioSource)
        _introAudioSource->StartFadeOut(fadeTime, 0);
}

void MusicPlayer::FadeToStop(float fadeTime)
{
    for (const Ref<AudioSourceHelper>& fader : _audioSource)
        fader->StartFadeOut(fadeTime, 0);
    if (_introAudioSource)
        _introAudioSource->StartFadeOut(fadeTime, 0);
    // The object is destroyed in OnFrame once no helper is fading. This works for a time of zero
    // too, as a helper counts as fading until its own next frame.
    _fadingToStop = true;
}

void MusicPlayer::OnFrame()
{
    // While audio is paused nothing is decided, so a pause can neither finish the player nor
    // destroy it.
    if (Audio::isPaused())
        return;
    const auto playing = [](const Ref<AudioSourceHelper>& fader) { return fader && fader->source().isPlaying(); };
    const auto fading = [](const Ref<AudioSourceHelper>& fader) { return fader && fader->isFading(); };

    if (!_fadingToStop) {
        // The flag stays set until PlayVariant clears it. Part sources loop, so a variant with
        // parts does not end by itself, while one with just an intro finishes when the intro does.
        if (!_isFinished)
            _isFinished = !playing(_introAudioSource) && std::ranges::none_of(_audioSource, playing);
    } else if (!fading(_introAudioSource) && std::ranges::none_of(_audioSource, fading)) {
        _fadingToStop = false;
        object().Destroy();
    }
}

}
