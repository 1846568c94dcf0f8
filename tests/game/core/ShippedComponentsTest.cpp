/*
 * Loads real levels and checks, after some seconds of play, that parts which should move together
 * or stop do so.
 */
#include "engine/physics/RigidBody.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class ShippedComponents : public GameTest {};

TEST_F(ShippedComponents, TheFoundryCranesSlewPointerTurnsWithItsHook)
{
    Boot("Foundry");
    StepSeconds(2);
    const Quat hook = Find("Arena/Crane/Hoist/Hook").transform().rotation();
    const Quat pointer = Find("Arena/Crane/Hoist/Slew pointer").transform().rotation();
    // Comes first because two parts that never turned would pass the next check as well.
    EXPECT_GT(Angle(hook, Quat()), 10.f) << "the hook turns as it rises and sinks";
    EXPECT_LT(Angle(hook, pointer), 0.5f) << "at most a frame behind";
}

TEST_F(ShippedComponents, TheChipsHeldInTheVaultsTimeTearTurnOnlyWhileThePlayerIsNear)
{
    Boot("Vault");
    StepSeconds(1);
    const RigidBody& chip = Find<RigidBody>("Held in the tear/Chip 3");
    // Far from the player a chip is a free, spinning body; once the player is near it becomes
    // kinematic and holds its rotation.
    EXPECT_FALSE(chip.isKinematic());
    EXPECT_GT(Length(chip.angularVelocity()), 0.1f);
    const Vec3 where = chip.transform().position();

    ASSERT_TRUE(player.WalkTo({0, 0, -0.8f}));
    StepSeconds(1);
    EXPECT_TRUE(chip.isKinematic());
    const Quat still = chip.transform().rotation();
    StepSeconds(1);
    EXPECT_LT(Angle(chip.transform().rotation(), still), 0.01f);
    EXPECT_LT(Distance(chip.transform().position(), where), 1e-3f) << "they turn where they hang";

    // By now the statue game has begun, and it reports going down with its level.
    Travel("Harbour");
    // Each also accepts an empty list, so the error may come several times or not at all, but no
    // other kind may.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Gameobject destroyed!")));
}

}
}
