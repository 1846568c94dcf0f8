#pragma once

#include "game/scripting/TimelineAction.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class FlyToCameraBehaviour;

/// Presents the director's own object to the player, as the FlyToCameraHelper on it is set up to.
/// An object that does not fly back is deactivated afterwards.
struct FlyToCameraAsset final : TimelineAssetBase<FlyToCameraBehaviour> {
    static void Describe(TypeBuilder<FlyToCameraAsset>& type);

    void CheckOn(const PlayableDirector& director) const override;

    bool _pauseUntilTarget = false;  ///< The director pauses at the clip's exit, and the end of the flight resumes it.
    TimelineAction _onFlyBack;
};

class FlyToCameraBehaviour final : public TimelineBehaviour<FlyToCameraAsset> {
public:
    /// Adopts what it does when the object is back. The action belongs to its asset.
    void SetFlyBackAction(TimelineAction& action);

private:
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override;

    void OnFlightFinished();

    TimelineAction* _onFlyBack = nullptr;
    Ref<Object> _owner;
    bool _finished = false;  ///< Never after a flight back.
};

}
