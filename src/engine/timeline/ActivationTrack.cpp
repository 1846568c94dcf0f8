/*
 * Switches one object on and off as the play head enters and leaves clips. For each graph the
 * track picks a bound object, or else resolves its authored target, and hands it to a mixer. The
 * mixer sets the object's active flag at each evaluation and settles its final state when the
 * graph is destroyed.
 */
#include "engine/timeline/ActivationTrack.h"

#include "engine/timeline/PlayableDirector.h"

namespace qel {
namespace {

using Afterwards = ActivationTrack::Afterwards;

class ActivationMixer final : public PlayableBehaviour {
public:
    ActivationMixer(Object& target, std::span<const TimelineClip> clips, Afterwards afterwards)
        : _target(target), _clips(clips), _afterwards(afterwards), _wasActive(target.isActiveSelf())
    {}

    void PrepareFrame(const PlayableFrame& frame) override
    {
        // A director that holds at its end goes on showing its last moment.
        const bool isHeld = frame.time >= frame.duration && frame.director.wrapMode() == DirectorWrapMode::Hold;
        // Clips exclude their end, so at time 5 a clip from 2 to 5 no longer contains the play
        // head. When a 5 second timeline holds, the time is taken just below 5 and the target
        // stays active.
        const double time = isHeld ? std::nextafter(frame.duration, 0.0) : frame.time;
        _hasActed = true;
        if (_target)
            _target->SetActive(std::ranges::any_of(_clips, [&](auto& clip) { return clip.Contains(time); }));
    }

    void OnPlayableDestroy() override
    {
        // A graph that was built but never evaluated leaves the target alone.
        if (_target && _hasActed && _afterwards != Afterwards::AsItIs)
            _target->SetActive(_afterwards == Afterwards::AsItWas ? _wasActive : _afterwards == Afterwards::Active);
    }

private:
    Ref<Object> _target;
    std::span<const TimelineClip> _clips;
    Afterwards _afterwards;
    // Taken when the graph is built, before this mixer changes anything.
    bool _wasActive;
    bool _hasActed = false;
};

}

void ActivationTrack::Describe(TypeBuilder<ActivationTrack>& type)
{
    type.Field("target", &ActivationTrack::_target)
        .Field("clips", &ActivationTrack::_assets)
        .Field("afterwards", &ActivationTrack::_afterwards);
}

void ActivationTrack::OnLoaded()
{
    if (_target.isEmpty())
        throw ContentError("this needs a \"target\"");
    Arrange(_assets);
}

PlayableBehaviourPtr ActivationTrack::CreateTrackMixer(PlayableDirector& director)
{
    Object* bound = director.BindingOf(*this);
    Object* target = bound ? bound : _target.Resolve(director);
    return target ? std::make_shared<ActivationMixer>(*target, clips(), _afterwards) : nullptr;
}

}
