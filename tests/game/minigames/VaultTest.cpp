#include "engine/physics/Physics.h"
#include "engine/xr/desktop/DeskPlayer.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/statues/OstrelTholl.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/followers/Crosshair.h"
#include "support/GameTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class Vault : public GameTest {
protected:
    static constexpr std::array kStatues = {"Statue game/Statue A", "Statue game/Statue B"};
    static constexpr std::array kPoses = {"Standing", "Reaching", "Clutching"};

    /// The helmet of whichever diving suit stands in the vault, if one does.
    std::optional<Vec3> StatueInSight()
    {
        for (const char* statue : kStatues)
            for (const char* pose : kPoses)
                if (const Object& model = Find(std::string(statue) + "/" + pose); model.isActiveInHierarchy())
                    return model.transform().position() + Vec3(0, 1.8f, 0);
        return {};
    }

    /// Keeps an eye on the statue, or on the far end while none is there.
    void Watch(float seconds)
    {
        for (int frame = 0; float(frame) / 72 < seconds; ++frame) {
            player.LookAt(StatueInSight().value_or(Vec3(0, 1.5f, 9)));
            Step();
        }
    }

    void EnterTheVault()
    {
        Boot("Vault");
        ASSERT_TRUE(player.WalkTo({0, 0, 0}));
        player.LookAt({0, 1.5f, 9});
        ASSERT_TRUE(StepUntil([&] { return Find("Statue game").isActiveInHierarchy(); }, 3));
    }

    static HealthBar& health() { return *HealthBar::playerHealthBar(); }
};

TEST_F(Vault, TheStatueGameIsWonByWatchingTheSuitsWhileCrankingTheGenerator)
{
    EnterTheVault();

    // Wait for the first suit, keeping it in view.
    for (int second = 0; second < 60 && !StatueInSight(); ++second)
        Watch(1);
    ASSERT_TRUE(StatueInSight());

    // Crank the generator with the right hand until its lamp shows the charge, never looking away.
    const Transform& crank = Find("Generator/Crank").transform();
    Watch(0.2f);
    player.Grab(crank.TransformPoint({0.13f, 0.27f, 0}));
    for (int turn = 0; turn < 12 && !Find("Generator/Charged").isActiveSelf(); ++turn) {
        player.LookAt(StatueInSight().value_or(Vec3(0, 1.5f, 9)));
        player.Turn(crank.position(), crank.right(), 180);
    }
    player.LetGo();
    ASSERT_TRUE(Find("Generator/Charged").isActiveSelf());

    // The generator stuns the suits in a blackout of its own and then readies the lift.
    for (int second = 0; second < 40 && !Find("Lift/Platform/Ready/Green").isActiveInHierarchy(); ++second)
        Watch(1);
    ASSERT_TRUE(Find("Lift/Platform/Ready/Green").isActiveInHierarchy());
    Watch(0.5f);

    const Transform& lever = Find("Lift/Platform/Lever/Lever").transform();
    player.Grab(lever.TransformPoint({0, -0.17f, 0}), Hand::Left);
    player.Turn(lever.position(), lever.right(), 110, Hand::Left);
    player.LetGo(Hand::Left);

    // Up the shaft, with no suit left below.
    Watch(14);
    EXPECT_TRUE(health().alive());
    EXPECT_GT(player.feet().y, 4);
    EXPECT_FALSE(StatueInSight());
    EXPECT_FALSE(Find("Statue game").isActiveSelf());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Gameobject destroyed!")));
}

TEST_F(Vault, TheHeadsetsReticleRestsOnWhatIsLookedAtAndTrailsATurnButTheDeskHasItsOwnSight)
{
    EnterTheVault();
    // Only those who teleport with buttons alone keep the lagging one.
    SwitchHandAliases::instance()->OnHardwareChanged(SDK_PlayStationVRInput::Controller::Move);
    const Object* shown = PlayerRig::handObject(Hand::Right)->FindChild("Head reticle/Dot");
    ASSERT_TRUE(shown && shown->isActiveInHierarchy());
    const Transform& dot = shown->transform();
    const Transform& head = *PlayerRig::headset();
    const auto depth = [&] { return Distance(dot.position(), head.position()); };
    const auto lag = [&] { return Angle(dot.position() - head.position(), head.forward()); };

    const Vec3 wall(0, 1.5f, 9);
    player.LookAt(wall);
    StepSeconds(2);
    const std::optional<RayHit> seen =
        Physics::Raycast({head.position(), head.forward()}, 20, {.triggers = Triggers::Ignore});
    ASSERT_TRUE(seen);
    EXPECT_NEAR(depth(), seen->distance, 0.05f * seen->distance);
    EXPECT_LT(lag(), 1);

    player.LookAt(head.position() + Vec3(1, 0, 1));
    Step(3);
    EXPECT_GT(lag(), 35) << "it trails a quick turn of the head";
    StepSeconds(3);
    EXPECT_LT(lag(), 1);

    Rig::Get().SetDriver(std::make_shared<DeskPlayer>());
    StepSeconds(0.5f);
    EXPECT_TRUE(WasLogged("Enabled config: Desk"));
    for (const Reticle* reticle : FindComponents<Reticle>(Inactive::Include))
        EXPECT_FALSE(reticle->isActiveAndEnabled()) << reticle->object().DebugName();
    Quit();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Gameobject destroyed!")));
}

TEST_F(Vault, ASuitThatIsNotWatchedComesForThePlayerWhoReturnsToTheLift)
{
    EnterTheVault();
    for (int second = 0; second < 60 && !StatueInSight(); ++second)
        Watch(1);
    ASSERT_TRUE(StatueInSight());
    Watch(1);

    // Back turned, with a glance over the shoulder now and then, the player is caught at the lift.
    for (int glance = 0; glance < 30 && health().alive(); ++glance) {
        player.LookAt({0, 1.6f, -6});
        StepSeconds(3);
        Watch(0.2f);
    }
    ASSERT_FALSE(health().alive());
    EXPECT_EQ(OstrelTholl::pointIndex(), 5);

    StepSeconds(5.3f);
    EXPECT_EQ(Arrival(), "Vault/Lift");
    ASSERT_TRUE(HealthBar::playerHealthBar());
    EXPECT_TRUE(health().alive());
    EXPECT_THAT(player.feet(), Near(Vec3(0, 0, 0), 0.3f));
    EXPECT_FALSE(StatueInSight());
    EXPECT_TRUE(player.WalkTo({0.3f, 0, 0.3f}, 3));

    // The game says so when it goes, as it does with the level that died.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Gameobject destroyed!")));
}

}
}
