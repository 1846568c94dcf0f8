/*
 * Poses an object from animation clips laid along a timeline. For each graph the track chooses a
 * target and makes a mixer, which binds the clips to it once; an evaluation then layers their
 * poses and applies the result. The clips must be sorted by start, since both the search for the
 * play head and the fades between neighbours rely on it.
 */
#include "engine/timeline/AnimationTrack.h"

#include "engine/animation/AnimationMixer.h"
#include "engine/timeline/PlayableDirector.h"

namespace qel {
namespace {

const AnimationPlayableAsset& AssetOf(const TimelineClip& clip)
{
    return static_cast<const AnimationPlayableAsset&>(*clip.asset);
}

class AnimationTrackMixer final : public PlayableBehaviour {
public:
    AnimationTrackMixer(Object& target, std::span<const TimelineClip> clips, bool hold) : _clips(clips), _hold(hold)
    {
        // Binding in clip order makes a clip's index in `_clips` its index in `_mixer` too.
        for (const TimelineClip& clip : clips)
            _mixer.Bind(target, AssetOf(clip).clip);
    }

    void PrepareFrame(const PlayableFrame& frame) override
    {
        const int started =
            int(std::ranges::upper_bound(_clips, frame.time, {}, &TimelineClip::start) - _clips.begin());
        const bool isBetweenClips = std::ranges::none_of(_clips, [&](auto& clip) { return clip.Contains(frame.time); });
        // Playback poses a gap once and then skips it. With clips from 0 to 1 and 3 to 4, time 1.5
        // stores 1 and poses, time 2 finds 1 again and returns, and time 3.2 stores -1.
        const bool wasInThisGap = std::exchange(_gap, isBetweenClips ? started : -1) == started;
        if (!frame.isPlayback)
            _mixer.Invalidate();
        else if (isBetweenClips && wasInThisGap)
            return;

        // Clips yet to start are laid down at their first pose, the last of them first, so that
        // the nearest one comes later than the rest. The started clips follow in order.
        for (int i = int(_clips.size()) - 1; _hold && i >= started; --i)
            _mixer.Overlay(i, 0, 1);
        for (int i = 0; i < started; ++i)
            if (_hold || _clips[i].Contains(frame.time))
                _mixer.Overlay(i, LocalTime(_clips[i], frame.time), Opacity(i, frame.time));
        _mixer.Apply();
    }

private:
    static float LocalTime(const TimelineClip& clip, double time)
    {
        // A loop that ends on a whole pass is left at its last pose, not its first.
        constexpr double kInstant = 1e-6;
        const AnimationPlayableAsset& asset = AssetOf(clip);
        // A looping clip given 4 seconds stops at 3.999996. With a 2 second animation at speed 1
        // that is just short of the end of its second pass.
        const double last = clip.duration * (asset.clip->isLooping() ? 1 - kInstant : 1);
        return asset.clip->TimeAfter(std::min(time - clip.start, last) * asset.speed);
    }

    float Opacity(int index, double time) const
    {
        const TimelineClip& clip = _clips[index];
        // After a clip from 0 to 3, one from 2 to 5 has an overlap of 1, so at 2.25 its opacity is
        // 0.25. A clip lying wholly inside its predecessor fades in over its own length.
        const double overlap = index > 0 ? std::min(_clips[index - 1].end(), clip.end()) - clip.start : 0;
        return overlap > 0 ? Clamp01(float((time - clip.start) / overlap)) : 1;
    }

    std::span<const TimelineClip> _clips;
    bool _hold;
    AnimationMixer _mixer;
    int _gap = -1;  ///< How many clips lay before the play head when it was last posed, if it was in none.
};

}

void AnimationPlayableAsset::Describe(TypeBuilder<AnimationPlayableAsset>& type)
{
    type.Base<PlayableAsset>()
        .Field("clip", &AnimationPlayableAsset::clip)
        .Field("speed", &AnimationPlayableAsset::speed);
}

double AnimationPlayableAsset::defaultDuration() const
{
    // At speed 2 a 3 second animation lasts 1.5 seconds. The division relies on OnLoaded refusing
    // a speed of 0 or less.
    return clip->duration() > 0 ? clip->duration() / speed : PlayableAsset::defaultDuration();
}

void AnimationPlayableAsset::OnLoaded()
{
    if (!clip || speed <= 0)
        throw ContentError(R"(this needs a "clip", and a "speed" above 0)");
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type)
{
    type.Field("target", &AnimationTrack::_target)
        .Field("clips", &AnimationTrack::_assets)
        .Field("hold", &AnimationTrack::_hold);
}

// The director's own object stands in only for a target left empty. A target that is named but
// resolves to nothing gives null, and then the track has no mixer.
Object* AnimationTrack::TargetFor(const PlayableDirector& director) const
{
    if (Object* bound = director.BindingOf(*this))
        return bound;
    return _target.isEmpty() ? &director.object() : _target.Resolve(director);
}

PlayableBehaviourPtr AnimationTrack::CreateTrackMixer(PlayableDirector& director)
{
    Object* target = TargetFor(director);
    return target ? std::make_shared<AnimationTrackMixer>(*target, clips(), _hold) : nullptr;
}

void AnimationTrack::CheckOn(const PlayableDirector& director) const
{
    if (Object* target = TargetFor(director))
        for (const auto& asset : _assets)
            AnimationMixer::Check(*target, *asset->clip);
}

}
