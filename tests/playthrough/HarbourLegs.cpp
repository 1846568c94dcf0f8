#include "Road.h"

namespace qel {
namespace {

/// The workshop on the quay, taken as its lamps and the guide ask: by walking up to each thing and working it by hand.
class Workshop {
public:
    explicit Workshop(Road& road) : _road(road), _player(road.player) {}

    Vec3 At(std::string_view path) { return _road.Find("Workshop/" + std::string(path)).transform().position(); }
    Vec3 At(std::string_view path, Vec3 local)
    {
        return _road.Find("Workshop/" + std::string(path)).transform().TransformPoint(local);
    }

    /// Away from the wall, towards the quay.
    Vec3 outwards() { return -_road.Find("Workshop").transform().forward(); }

    void Approach(std::string_view path, float metres = 0.55f)
    {
        const Vec3 thing = At(path);
        ASSERT_TRUE(_player.WalkTo(Horizontal(thing) + outwards() * metres)) << path;
        _player.LookAt(thing);
    }

    void TakeTool()
    {
        Approach("Tool rack");
        _player.Grab(At("Tool rack/Holder/Multi-tool"));
        _player.Reach(_player.handPose().position + outwards() * 0.3f);
        _player.Wait(1);
        _player.Click(ControllerButton::Two);
        _player.Release(ControllerButton::Grip);
    }

    void ThrowSwitch()
    {
        Approach("Switch");
        const Transform& lever = _road.Find("Workshop/Switch/Lever").transform();
        _player.Grab(lever.TransformPoint({0, -0.17f, 0}));
        _player.Turn(lever.position(), lever.right(), 110);
        _player.LetGo();
        _player.Reach(_player.handPose().position + outwards() * 0.2f);
        _player.Wait(1);
    }

    /// Picks the fuse up from the shelf, stands it upright and lets go of it in the socket.
    void FitFuse()
    {
        Approach("Fuse box", 0.5f);
        const Transform& fuse = _road.Find("Workshop/Fuse").transform();
        _player.Grab(fuse.position());
        _player.Reach(_player.handPose().position + kUp * 0.15f);
        const Vec3 top = fuse.up();
        const Vec3 axis = Cross(top, kUp);
        const float degrees = Degrees(std::acos(Clamp(Dot(top, kUp), -1.f, 1.f)));
        _player.Turn(_player.handPose().position, Length(axis) > 0.01f ? Normalised(axis) : outwards(), degrees);
        const Vec3 offset = _player.handPose().position - fuse.position();
        _player.Reach(At("Fuse box/Socket") + outwards() * 0.15f + offset);
        _player.Reach(At("Fuse box/Socket") + offset);
        _player.LetGo();
        _player.Reach(_player.handPose().position + outwards() * 0.3f);
        _player.Wait(1);
    }

    /// Draws the multi-tool from the belt and holds its beam on the target until it is done.
    void WorkTarget()
    {
        Approach("Target", 0.9f);
        _player.Click(ControllerButton::Two);
        _player.Aim(At("Target"));
        _player.Press(ControllerButton::Trigger);
        _player.Wait(2.5f);
        _player.Release(ControllerButton::Trigger);
        _player.Click(ControllerButton::Two);
        _player.Wait(1);
    }

    void OpenDrawer()
    {
        Approach("Cabinet", 0.8f);
        _player.Grab(At("Cabinet/Drawer", {0, 0, -0.29f}));
        _player.Reach(_player.handPose().position + outwards() * 0.36f, Hand::Right, 0.6f);
        _player.LetGo();
        _player.Reach(_player.handPose().position + outwards() * 0.1f + kUp * 0.3f);
        _player.LookAt(At("Cabinet/Drawer/Contents"));
        _player.Wait(1);
    }

    /// The code on the card is four presses of the safe's one button.
    void OpenSafe()
    {
        _player.LookAt(At("Safe/Door/Button"));
        for (int digit = 0; digit < 4; ++digit) {
            const Vec3 button = At("Safe/Door/Button");
            _player.Reach(button + outwards() * 0.12f, Hand::Right, 0.2f);
            _player.Reach(button - outwards() * 0.01f, Hand::Right, 0.1f);
            _player.Wait(0.15f);
            _player.Reach(button + outwards() * 0.15f, Hand::Right, 0.1f);
            _player.Wait(0.4f);
        }
        _player.Wait(3);
    }

    void WalkOut()
    {
        Approach("Doorway", 1.5f);
        ASSERT_TRUE(_player.WalkTo(Horizontal(At("Doorway/Threshold")) + outwards() * 0.15f, 5));
    }

private:
    Road& _road;
    ScriptedPlayer& _player;
};

}

std::vector<Road::Leg> HarbourLegs()
{
    return {
        {"Harbour/Start",
         [](Road& road) {
             Workshop workshop(road);
             ASSERT_NO_FATAL_FAILURE(workshop.TakeTool());
             road.ReachCheckpoint("Harbour/Workbench", 10);
         }},
        {"Harbour/Workbench",
         [](Road& road) {
             Workshop workshop(road);
             ASSERT_NO_FATAL_FAILURE(workshop.ThrowSwitch());
             ASSERT_NO_FATAL_FAILURE(workshop.FitFuse());
             ASSERT_NO_FATAL_FAILURE(workshop.WorkTarget());
             ASSERT_NO_FATAL_FAILURE(workshop.OpenDrawer());
             ASSERT_NO_FATAL_FAILURE(workshop.OpenSafe());
             ASSERT_NO_FATAL_FAILURE(workshop.WalkOut());
             road.ReachCheckpoint("Pumphouse/Start", 30);
         }},
    };
}

}
