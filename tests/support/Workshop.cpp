/*
 * Plays the moves of a workshop visit through a scripted player, finding each part by its path
 * below the "Workshop" object. Most moves walk up with Approach, then grab, turn or reach by
 * offsets from the part's present position, with outwards() as the direction back towards the
 * player. Failed walks are fatal assertions, which only leave the function they are in, so callers
 * wrap Approach in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "support/Workshop.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qel {

Transform& Workshop::Part(std::string_view path) const
{
    const std::string full = path.empty() ? "Workshop" : "Workshop/" + std::string(path);
    // Parts that are switched off are found too. An empty path gives the root, which outwards()
    // needs.
    Object* found = FindObject(full, Inactive::Include);
    if (!found)
        throw std::logic_error("there is no object \"" + full + "\"");
    return found->transform();
}

const Transform& Workshop::fuse() const
{
    // The first call must come while the fuse is still directly below the workshop; later calls no
    // longer depend on its path.
    if (!_fuse)
        _fuse = &Part("Fuse").object();
    return _fuse->transform();
}

Vec3 Workshop::At(std::string_view path) const
{
    return Part(path).position();
}

Vec3 Workshop::At(std::string_view path, Vec3 local) const
{
    return Part(path).TransformPoint(local);
}

Vec3 Workshop::outwards() const
{
    return -Part("").forward();
}

// Stands on the outward side of the thing, at floor level, and fails the test if the player can't
// get there.
void Workshop::Approach(std::string_view path, float metres) const
{
    const Vec3 thing = At(path);
    ASSERT_TRUE(_player.WalkTo(Horizontal(thing) + outwards() * metres)) << path;
    _player.LookAt(thing);
}

void Workshop::PullTool() const
{
    ASSERT_NO_FATAL_FAILURE(Approach("Tool rack"));
    _player.Grab(At("Tool rack/Holder/Multi-tool"));
    // The grip stays pressed with the tool in the hand; HolsterTool is what releases it.
    _player.Reach(_player.handPose().position + outwards() * 0.3f);
}

void Workshop::HolsterTool() const
{
    _player.Click(ControllerButton::Two);
    _player.Release(ControllerButton::Grip);
}

void Workshop::ThrowSwitch() const
{
    ASSERT_NO_FATAL_FAILURE(Approach("Switch"));
    const Transform& lever = Part("Switch/Lever");
    // The grip point is 0.17 below the pivot in the lever's own space, so it is found whichever
    // way the lever stands.
    _player.Grab(lever.TransformPoint({0, -0.17f, 0}));
    _player.Turn(lever.position(), lever.right(), 110);
    _player.LetGo();
    _player.Reach(_player.handPose().position + outwards() * 0.2f);
}

// Does not walk, so the player must already be within reach of both the fuse and the socket.
void Workshop::FitFuse(Vec3 pointingTo) const
{
    const Transform& fuse = this->fuse();
    _player.Grab(fuse.position());
    _player.Reach(_player.handPose().position + kUp * 0.15f);
    const Vec3 top = fuse.up();
    // The cross product is the axis that swings the top towards the wanted direction, and the arc
    // cosine gives the angle: from up to outwards is 90 degrees. The clamp keeps rounding from
    // pushing the cosine past 1, which would give NaN. For opposite directions the axis has no
    // length, so the half turn is made about outwards().
    const Vec3 axis = Cross(top, pointingTo);
    const float degrees = Degrees(std::acos(Clamp(Dot(top, pointingTo), -1.f, 1.f)));
    _player.Turn(_player.handPose().position, Length(axis) > 0.01f ? Normalised(axis) : outwards(), degrees);
    // Measured after the turn, which may shift the fuse relative to the hand. Adding it to a
    // target brings the fuse there, not the hand.
    const Vec3 offset = _player.handPose().position - fuse.position();
    // Stops 0.15 in front of the socket first, so that the fuse goes in straight.
    _player.Reach(At("Fuse box/Socket") + outwards() * 0.15f + offset);
    _player.Reach(At("Fuse box/Socket") + offset);
    _player.LetGo();
    _player.Reach(_player.handPose().position + outwards() * 0.3f);
    _player.Wait(1);
}

void Workshop::WorkTarget() const
{
    ASSERT_NO_FATAL_FAILURE(Approach("Target", 0.9f));
    _player.Click(ControllerButton::Two);
    _player.Aim(At("Target"));
    _player.Press(ControllerButton::Trigger);
    _player.Wait(2.5f);
    _player.Release(ControllerButton::Trigger);
    _player.Click(ControllerButton::Two);
}

void Workshop::OpenDrawer(float metres) const
{
    ASSERT_NO_FATAL_FAILURE(Approach("Cabinet", 0.8f));
    _player.Grab(At("Cabinet/Drawer", {0, 0, -0.29f}));
    _player.Reach(_player.handPose().position + outwards() * metres, ScriptedPlayer::kMainHand, 0.6f);
    _player.LetGo();
    _player.Reach(_player.handPose().position + outwards() * 0.1f + kUp * 0.3f);
    _player.LookAt(At("Cabinet/Drawer/Contents"));
}

void Workshop::PressSafeButton() const
{
    // Copied before the push, since the button itself may move under the hand. The finger goes
    // from 0.12 in front of this point to 0.01 behind it, then withdraws.
    const Vec3 button = At("Safe/Door/Button");
    _player.Reach(button + outwards() * 0.12f, ScriptedPlayer::kMainHand, 0.2f);
    _player.Reach(button - outwards() * 0.01f, ScriptedPlayer::kMainHand, 0.1f);
    _player.Wait(0.15f);
    _player.Reach(button + outwards() * 0.15f, ScriptedPlayer::kMainHand, 0.1f);
    _player.Wait(0.4f);
}

void Workshop::WalkOut() const
{
    ASSERT_NO_FATAL_FAILURE(Approach("Doorway", 1.5f));
    ASSERT_TRUE(_player.WalkTo(Horizontal(At("Doorway/Threshold")) + outwards() * 0.15f, 5));
}

}
