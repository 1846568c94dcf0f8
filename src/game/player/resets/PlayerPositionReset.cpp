/*
 * Turns the start and end signals of the headset's collisions into a flag, and runs a timer in
 * OnFrame while that flag is up. Once the timer has passed both delays, the play area is shifted
 * sideways to bring the head elsewhere, and the flag drops. OnEnable joins the signals and
 * OnDisable leaves them, while a row in the debug panel can switch the reset through SetEnable.
 */
#include "game/player/resets/PlayerPositionReset.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/debug/DebugParameterPanel.h"
#include "toolkit/grab/DRELK_PolicyList.h"
#include "toolkit/locomotion/HeadsetCollision.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void PlayerPositionReset::Describe(TypeBuilder<PlayerPositionReset>& type)
{
    using T = PlayerPositionReset;
    type.Field("headsetCollision", &T::headsetCollision)
        .Field("targetListPolicy", &T::targetListPolicy)
        .Field("_resetTimerRoot", &T::_resetTimerRoot)
        .Field("_resetTimerImage", &T::_resetTimerImage)
        .Field("_timerAppearDelay", &T::_timerAppearDelay)
        .Field("_timerDelay", &T::_timerDelay)
        .Field("_enable", &T::_enable);
}

void PlayerPositionReset::OnEnable()
{
    // One that was set beforehand is kept, and one found here is used again the next time.
    if (!headsetCollision)
        headsetCollision = FindComponent<HeadsetCollision>();
    if (!headsetCollision)
        return LogMissingComponent(*this, type().name, "HeadsetCollision", "any");
    headsetCollision->collisionDetected.Add(this, &PlayerPositionReset::CollisionDetected);
    headsetCollision->collisionEnded.Add(this, &PlayerPositionReset::CollisionEnded);

    const auto row = [this](bool clicked, std::string& name, std::string& value) {
        if (clicked)
            SetEnable(!_enable);
        name = "Headset Collision Reset";
        value = _enable ? "On" : "Off";
    };
    // OnEnable can run many times, and without this test each run would make another parameter.
    if (!_func)
        _func = DebugParameterPanel::CreateDebugParameter({this, row});
}

void PlayerPositionReset::OnDisable()
{
    if (headsetCollision) {
        headsetCollision->collisionDetected.RemoveAll(this);
        headsetCollision->collisionEnded.RemoveAll(this);
    }
}

void PlayerPositionReset::SetEnable(bool enable)
{
    _enable = enable;
    if (headsetCollision)
        headsetCollision->setEnabled(enable);
}

bool PlayerPositionReset::ValidTarget(const Collider* collider) const
{
    // A true from the policy check means that the object does not count.
    return collider && !DRELK_PolicyList::Check(collider->object(), targetListPolicy.get());
}

void PlayerPositionReset::CollisionDetected(Ref<Collider> collider)
{
    // Touching a second collider while the flag is up does not start the count again.
    if (!ValidTarget(collider.get()) || _headsetBadPosition)
        return;
    Log::Info("Bad position: {0}", collider->name());
    _collisionTimer = 0;
    _headsetBadPosition = true;
}

void PlayerPositionReset::CollisionEnded(Ref<Collider> collider)
{
    // A collider that has been destroyed has let the head go too.
    if (!collider || ValidTarget(collider.get())) {
        _headsetBadPosition = false;
        ShowTimer(false);
    }
}

void PlayerPositionReset::OnFrame()
{
    if (!_enable)
        return ShowTimer(false);
    if (!_headsetBadPosition)
        return;

    _collisionTimer += Time::delta();
    if (_collisionTimer > _timerAppearDelay) {
        ShowTimer(true);
        // With delays of 2 and 3 the image is empty at 2 and half full at 3.5, and the reset comes
        // once the timer is past 5.
        if (_resetTimerImage)
            _resetTimerImage->fillAmount = InverseLerp(0, _timerDelay, _collisionTimer - _timerAppearDelay);
    }
    if (_collisionTimer > _timerAppearDelay + _timerDelay) {
        ResetToValidPosition();
        ShowTimer(false);
    }
}

void PlayerPositionReset::ResetToValidPosition()
{
    if (Transform* playArea = PlayerRig::playArea()) {
        const Vec3 head = PlayerRig::headset()->position();
        // The head moves along with the play area. With the area at x = 2 and the head at x = 5
        // the shift is -3, which leaves the head at x = 2. Heights play no part.
        Vec3 shift = Horizontal(playArea->position() - head);
        // The play area's middle may itself lie in a wall, when the player has walked along one a step aside from
        // it: the head would go from one wall into another, and the view stay dark. It goes back to where it was last
        // free instead.
        if (headsetCollision && headsetCollision->lastFree() && headsetCollision->WouldBeInside(head + shift))
            shift = Horizontal(*headsetCollision->lastFree() - head);
        playArea->Translate(shift);
    }
    // Dropped here without waiting for CollisionEnded, or the next frame would reset again. The
    // timer goes back to zero at the next CollisionDetected.
    _headsetBadPosition = false;
}

void PlayerPositionReset::ShowTimer(bool show) const
{
    if (_resetTimerRoot)
        _resetTimerRoot->SetActive(show);
}

}
