/*
 * Keeps one audio source in step with the play head. At each evaluation the mixer finds the clip
 * that started last, silences the source if that is not the one sounding, and starts it if
 * playback is under way. `_sounding` is the state that ties these steps together: it is null
 * whenever the mixer has nothing playing.
 */
#include "engine/timeline/AudioTrack.h"

#include "engine/timeline/PlayableDirector.h"

namespace qel {
namespace {

class AudioTrackMixer final : public PlayableBehaviour {
public:
    AudioTrackMixer(AudioSource& source, std::span<const TimelineClip> clips) : _source(source), _clips(clips) {}

    void PrepareFrame(const PlayableFrame& frame) override
    {
        const auto next = std::ranges::upper_bound(_clips, frame.time, {}, &TimelineClip::start);
        // Only the latest clip to start is considered. With clips from 0 to 10 and 2 to 4, the
        // first is cut off at 2 and does not come back at 4.
        const TimelineClip* clip = next != _clips.begin() && next[-1].Contains(frame.time) ? &next[-1] : nullptr;
        // A jump during playback silences even the same clip, so that the next step can start it
        // again at the new place.
        if (clip != _sounding || (frame.isPlayback && frame.hasJumped))
            Silence();
        if (clip && !_sounding && frame.isPlayback)
            Sound(*clip, frame.time - clip->start, frame.hasJumped);
    }

    void OnBehaviourPause() override { Silence(); }

private:
    void Sound(const TimelineClip& clip, double time, bool hasJumped)
    {
        const auto& asset = static_cast<const AudioPlayableAsset&>(*clip.asset);
        // `_sounding` stays null on this return, so the start is tried again at the next frame of
        // playback. A source enabled halfway through a clip therefore joins in then.
        if (!_source || !_source->isActiveAndEnabled() || (!asset.loop && time >= asset.clip->length()))
            return;
        _sounding = &clip;
        _source->clip = asset.clip;
        _source->loop = asset.loop;
        _source->Play();

        // Playback comes upon a clip up to a frame late, and its attack must not be lost for that.
        if (hasJumped || time > Time::kLongestFrame)
            _source->setTime(std::fmod(time, asset.clip->length()));
    }

    void Silence()
    {
        if (std::exchange(_sounding, nullptr) && _source)
            _source->Stop();
    }

    Ref<AudioSource> _source;
    std::span<const TimelineClip> _clips;
    const TimelineClip* _sounding = nullptr;
};

}

void AudioPlayableAsset::Describe(TypeBuilder<AudioPlayableAsset>& type)
{
    type.Base<PlayableAsset>().Field("clip", &AudioPlayableAsset::clip).Field("loop", &AudioPlayableAsset::loop);
}

// Both defaultDuration and the mixer use the recording without testing it for null.
void AudioPlayableAsset::OnLoaded()
{
    if (!clip)
        throw ContentError("this needs a \"clip\"");
}

void AudioTrack::Describe(TypeBuilder<AudioTrack>& type)
{
    type.Field("target", &AudioTrack::_target).Field("clips", &AudioTrack::_assets);
}

PlayableBehaviourPtr AudioTrack::CreateTrackMixer(PlayableDirector& director)
{
    AudioSource* source = _target.isEmpty() ? director.GetComponent<AudioSource>() : _target.Resolve(director);
    return source ? std::make_shared<AudioTrackMixer>(*source, clips()) : nullptr;
}

void AudioTrack::CheckOn(const PlayableDirector& director) const
{
    if (_target.isEmpty() && !director.GetComponent<AudioSource>())
        throw ContentError(fmt::format(R"("{}" needs a "target", or an AudioSource beside the director)", name()));
}

}
