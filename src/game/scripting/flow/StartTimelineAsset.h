#pragma once

#include "game/scripting/JumpTargetSelector.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class StartTimelineBehaviour;

/// Moves or starts another director.
struct StartTimelineAsset final : TimelineAssetBase<StartTimelineBehaviour> {
    enum class Action { MovePlayHeadAndStart, MovePlayHead, StartAtCurrentPosition, None };

    static void Describe(TypeBuilder<StartTimelineAsset>& type);

    /// Looks `_timeline` up again, for the jump of the graph that was built last.
    void RefreshDirector();

    bool movesPlayHead() const { return _action == Action::MovePlayHeadAndStart || _action == Action::MovePlayHead; }
    bool starts() const { return _action == Action::MovePlayHeadAndStart || _action == Action::StartAtCurrentPosition; }

    void CheckOn(const PlayableDirector& director) const override;

    /// The external timeline to affect with this asset. The link timeline's position is changed when the block is
    /// reached on the current timeline.
    SceneReference<PlayableDirector> _timeline;

    /// The action to take in the linked timeline.
    Action _action = Action::MovePlayHeadAndStart;

    /// The location to seek the playhead to on the linked timeline (only used when 'action' is set to
    /// 'Move Play Head'/'Move Play Head And Start')
    JumpTargetSelector _position;
};

class StartTimelineBehaviour final : public TimelineBehaviour<StartTimelineAsset> {
    friend StartTimelineAsset;

    void OnInitialize() override { Setup(asset()._timeline, asset()._position); }
    void OnBehaviourEnter(const PlayableFrame&) override;
    void Setup(const SceneReference<PlayableDirector>& timeline, const JumpTargetSelector& position);

    Ref<PlayableDirector> _timeline;
    JumpTargetSelector _position;  ///< A copy, since each director that shares the asset has a link of its own.
};

}
