/*
 * Turns the engine's play and prepare calls into enter, update and exit calls, with _hasEntered as
 * the latch between them. Initialize has to come first, since it stores the director and asset
 * that the range checks read. OnBehaviourPlay and PrepareFrame can then both enter the clip, and a
 * jump out of its range resets the latch.
 */
#include "game/scripting/TimelineBehaviourBase.h"

#include "game/scripting/TimelineAssetBase.h"
#include "game/scripting/TimelineHelper.h"

namespace qel {
namespace {

bool IsBeforeExit(const PlayableFrame& frame)
{
    // A clip of 2 s counts as ending from about 1.933 s on, and one of 0.05 s fails already at
    // time 0.
    return frame.duration > frame.time + TimelineBehaviourBase::kExitMargin;
}

}

void TimelineBehaviourBase::Initialize(PlayableDirector& director, TimelineAssetNamed& baseAsset)
{
    _director = director;
    _baseAsset = baseAsset;
    _hasEntered = false;
    if (auto* helper = director.GetComponent<TimelineHelper>())
        helper->AddBehaviour(*this);
    OnInitialize();
}

const TimelineClip* TimelineBehaviourBase::clip() const
{
    return _baseAsset ? _baseAsset->clip() : nullptr;
}

const std::string& TimelineBehaviourBase::blockName() const
{
    return _baseAsset->name();
}

std::string TimelineBehaviourBase::DebugName() const
{
    return _baseAsset && _director ? fmt::format("{} in {}", blockName(), timelineName()) : ClassName(typeid(*this));
}

void TimelineBehaviourBase::OnJumped(double, double targetTime)
{
    if (!IsInTimeRange(targetTime))
        _hasEntered = false;
}

void TimelineBehaviourBase::OnBehaviourPlay(const PlayableFrame& frame)
{
    // hasEntered() asks where the play head is, whereas _hasEntered records whether the enter
    // event was sent.
    if (frame.isPlayback && hasEntered() && IsBeforeExit(frame))
        EnterOnce(frame);
}

void TimelineBehaviourBase::PrepareFrame(const PlayableFrame& frame)
{
    if (!frame.isPlayback)
        return;

    if (IsBeforeExit(frame)) {
        EnterOnce(frame);
        OnBehaviourUpdate(frame);
    } else if (std::exchange(_hasEntered, false)) {
        // The latch is already clear here, so an exit that moves the play head back lets the clip
        // be entered again.
        OnBehaviourExit(frame);
    }
}

void TimelineBehaviourBase::EnterOnce(const PlayableFrame& frame)
{
    if (!std::exchange(_hasEntered, true))
        OnBehaviourEnter(frame);
}

}
