#pragma once

#include "engine/timeline/Playable.h"
#include "engine/timeline/PlayableDirector.h"

namespace qel {

class TimelineAssetNamed;

/// Turns the engine's evaluations of a clip into three events: enter once, update every frame, exit once.
/// A manual evaluation causes none of them, and a clip that is left by a jump has no exit.
class TimelineBehaviourBase : public PlayableBehaviour {
public:
    /// A clip exits so many seconds before its end, and one that is no longer than this is never entered.
    static constexpr float kExitMargin = 1.f / 15;

    void Initialize(PlayableDirector& director, TimelineAssetNamed& baseAsset);

    PlayableDirector& director() const { return *_director; }
    const Ref<TimelineAssetNamed>& baseAsset() const { return _baseAsset; }

    /// Null unless it sits on a flow-control track of a timeline that is still loaded.
    const TimelineClip* clip() const;

    /// Whether the play head is in its clip, however it got there.
    bool hasEntered() const { return _director && IsInTimeRange(_director->time()); }
    bool IsInTimeRange(double time) const { return clip() && clip()->Contains(time); }

    /// What messages call its clip and its timeline.
    const std::string& blockName() const;
    const std::string& timelineName() const { return _director->name(); }
    std::string DebugName() const override;

    // These two come late in the frame, wherever the play head is, and go on coming after its graph is gone.

    /// Its director has jumped. By default a clip that was left can then be entered anew.
    virtual void OnJumped(double sourceTime, double targetTime);

    /// Its director is paused or stopped.
    virtual void OnPausedFrame() {}

    void OnBehaviourPlay(const PlayableFrame& frame) override;
    void PrepareFrame(const PlayableFrame& frame) final;

protected:
    /// Every clip gets its turn in a frame, even after an earlier one has jumped away from it. One that would pause or
    /// move the director asks this first, so as not to undo that jump.
    bool wasLeft() const { return clip() && !hasEntered(); }

    /// It has its director and its asset: the time to resolve scene references.
    virtual void OnInitialize() {}

    virtual void OnBehaviourEnter(const PlayableFrame&) {}
    virtual void OnBehaviourExit(const PlayableFrame&) {}

    /// Also in the frame of entering.
    virtual void OnBehaviourUpdate(const PlayableFrame&) {}

private:
    void EnterOnce(const PlayableFrame& frame);

    Ref<PlayableDirector> _director;
    Ref<TimelineAssetNamed> _baseAsset;
    bool _hasEntered = false;
};

}
