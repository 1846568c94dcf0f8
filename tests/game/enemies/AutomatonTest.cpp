#include "game/enemies/robot/IKHandling.h"
#include "support/GameTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

/// The brass figure in the harbour's chart room, which watches the player come in and walk about.
class Automaton : public GameTest {
protected:
    /// In the doorway's own space: x along the wall, z into the room.
    Vec3 At(Vec3 local) { return Find("Sea door").transform().TransformPoint(local); }

    /// How far off the player's place it looks, in degrees.
    static float Miss(const Transform& bone)
    {
        return Angle(bone.forward(), Normalised(PlayerRig::playArea()->position() - bone.position()));
    }

    static float Yaw(const Transform& bone) { return Degrees(std::atan2(bone.forward().x, bone.forward().z)); }
};

TEST_F(Automaton, ItsHeadAndEyesFollowThePlayerAboutTheChartRoom)
{
    Boot("Harbour");
    Travel("Harbour", "Return");
    const Transform& head = Find("Sea door/Chart room/Automaton/Body/Head").transform();
    const Transform& eye = Find("Sea door/Chart room/Automaton/Body/Head/Left eye").transform();
    EXPECT_TRUE(Find<IKHandling>("Sea door/Chart room/Automaton").lookAtEnabled);

    ASSERT_TRUE(player.WalkTo(At({0, 1.2f, 2.5f})));
    player.LookAt(head.position());
    player.Wait(2);
    EXPECT_LT(Miss(eye), 5);
    EXPECT_LT(Miss(head), 15) << "the head goes most of the way, the eyes the rest";
    const float facingDoor = Yaw(head);

    ASSERT_TRUE(player.WalkTo(At({0.5f, 1.2f, 9})));
    player.LookAt(head.position());
    player.Wait(2);
    EXPECT_LT(Miss(eye), 5);
    EXPECT_GT(std::abs(Yaw(head) - facingDoor), 30) << "it has turned after the player";
}

}
}
