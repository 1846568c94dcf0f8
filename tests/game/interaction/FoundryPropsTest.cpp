/*
 * Boots the Foundry scene and works two of its props with a scripted hand: a button that fans a
 * furnace while it is pressed, and a lever that tips a ladle over a robot. Each test takes a
 * resting value first and then judges the prop by how far the light or the hit points move from
 * it.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/lighting/Light.h"
#include "engine/ui/Label.h"
#include "game/enemies/health/HealthBar.h"
#include "support/GameTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {
namespace {

class FoundryProps : public GameTest {
protected:
    FoundryProps() { Boot("Foundry"); }
};

TEST_F(FoundryProps, TheBellowsButtonFansTheFurnaceForAsLongAsItIsHeldIn)
{
    EXPECT_EQ(Find<Label>("Hall/Cupola 1/Bellows plaque/Name").text(), "Bellows");
    const Transform& button = Find("Hall/Cupola 1/Bellows housing/Bellows button").transform();
    const Light& glow = Find<Light>("Hall/Cupola 1/Glow");
    const Vec3 front = button.position() - button.forward() * 0.3f;
    ASSERT_TRUE(player.WalkTo(Horizontal(front) - button.forward() * 0.3f));
    const float resting = glow.intensity;

    player.Reach(front);
    // The hand goes on past where the button stops, and holds there, and the solver gives way sideways.
    const Pose start = player.handPose();
    const Vec3 pressed = button.position() + button.forward() * 0.01f;
    float twist = 0;
    player.Move(
        [&](float t) {
            // The twist is sampled all through the move and the largest kept, because a button
            // that turned and sprang back would look straight at the end.
            twist = std::max(twist, Angle(button.localRotation(), Quat()));
            // The factor reaches 1 when t is about 0.77, and min keeps the hand at the pressed
            // point from there on.
            return Pose{Lerp(start.position, pressed, std::min(1.3f * t, 1.f)), start.rotation};
        },
        1.3f);
    EXPECT_GT(Find<DRELK_BaseControllable>("Hall/Cupola 1/Bellows housing/Bellows button").GetNormalizedValue(), 0.8f);
    EXPECT_GT(glow.intensity, resting + 3);
    EXPECT_LT(twist, 1) << "it turned in its housing";

    player.Reach(front);
    player.Wait(0.5f);
    EXPECT_NEAR(glow.intensity, resting, 0.1f);
}

TEST_F(FoundryProps, TheSpillLeverTipsTheCranesLadleOverTheRobot)
{
    Travel("Foundry", "Fight");
    EXPECT_EQ(Find<Label>("Arena/Ladle plaque/Name").text(), "Ladle");
    const HealthBar& robot = Find<HealthBar>("Arena/Robot");
    const float full = robot.hitPoints();
    const Transform& lever = Find("Arena/Spill lever/Lever").transform();
    ASSERT_TRUE(player.WalkTo(lever.position() + Vec3(0.55f, 0, 0)));
    player.Wait(1);
    // A second beside the untouched lever shows that the damage below comes from the lever and not
    // from time passing.
    EXPECT_EQ(robot.hitPoints(), full) << "the ladle waits for the lever";

    player.Grab(lever.TransformPoint({0, -0.17f, 0}), Hand::Left);
    player.Turn(lever.position(), lever.right(), 110, Hand::Left);
    player.LetGo(Hand::Left);
    player.Wait(0.4f);
    EXPECT_GT(Find<ParticleSystem>("Arena/Crane/Hoist/Hook/Spill").particleCount(), 20);
    player.Wait(1.5f);
    // The loss must be exactly 3, so a spill that hurt the robot more than once would fail here.
    EXPECT_EQ(robot.hitPoints(), full - 3);
    player.Wait(1);
    EXPECT_FALSE(Find("Arena/Crane/Hoist/Hook/Spill").isActiveInHierarchy()) << "the spill is spent";
}

}
}
