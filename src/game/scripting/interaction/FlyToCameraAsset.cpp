/*
 * Flies the director's own object to the player and reacts when the helper reports the end of the
 * flight. Enter starts the flight, and exit may pause the director if the end has not been
 * reported yet. OnFlightFinished then either runs the fly-back action or deactivates the object.
 * CheckOn and playback share HelperOn, so an object without the helper raises the same
 * ContentError in both.
 */
#include "game/scripting/interaction/FlyToCameraAsset.h"

#include "engine/data/ContentError.h"
#include "game/interaction/FlyToCameraHelper.h"

namespace qel {
namespace {

/// Throws if there is none.
FlyToCameraHelper& HelperOn(const Object& owner)
{
    auto* helper = owner.GetComponent<FlyToCameraHelper>();
    if (!helper)
        throw ContentError(fmt::format("a FlyToCameraAsset needs a FlyToCameraHelper on \"{}\"", owner.name()));
    return *helper;
}

}

void FlyToCameraAsset::Describe(TypeBuilder<FlyToCameraAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_pauseUntilTarget", &FlyToCameraAsset::_pauseUntilTarget)
        .Field("_onFlyBack", &FlyToCameraAsset::_onFlyBack);
}

void FlyToCameraAsset::CheckOn(const PlayableDirector& director) const
{
    TimelineAssetNamed::CheckOn(director);
    HelperOn(director.object());
}

void FlyToCameraBehaviour::SetFlyBackAction(TimelineAction& action)
{
    _onFlyBack = &action;
    action.setBehaviour(*this);
}

void FlyToCameraBehaviour::OnInitialize()
{
    _owner = director().object();
    SetFlyBackAction(asset()._onFlyBack);
}

void FlyToCameraBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // Cleared at each enter, or a second pass would take the earlier flight's end for its own and
    // not pause at exit.
    _finished = false;

    // The helper keeps the callback for good, which may be longer than the clip or its timeline lasts.
    HelperOn(*_owner).StartFly(&director(), [self = Ref(*this)](Object&) {
        if (self && self->baseAsset())
            self->OnFlightFinished();
    });
}

void FlyToCameraBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    if (asset()._pauseUntilTarget && !_finished && !wasLeft())
        director().Pause();
}

void FlyToCameraBehaviour::OnFlightFinished()
{
    using enum FlyToCameraHelper::FlyMode;
    // In the fly-back modes the action runs and the object stays active, since the return skips
    // the deactivation below.
    if (const auto mode = HelperOn(*_owner).flyMode(); mode == FlyBack || mode == FlyBackOnRelease)
        return _onFlyBack->PerformAction(director());

    _finished = true;
    _owner->SetActive(false);
}

}
