/*
 * Handles the loose props of the Harbour scene as a player might, by throwing, pressing, setting
 * down and picking up, and checks where they end up or what they turn into. Tests note a prop's
 * resting place before touching it and measure from that. The drawer test differs: it loads a
 * spare cabinet and a brick and leaves them to the physics.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/Light.h"
#include "game/audio/SoundEffectSystem.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace qel {
namespace {

class HarbourProps : public GameTest {
protected:
    HarbourProps() { Boot("Harbour"); }

    // The position is returned by value, so a stored result such as home keeps the old place while
    // the prop moves.
    Vec3 PositionOf(std::string_view path) { return Find(path).transform().position(); }
};

TEST_F(HarbourProps, WhatIsThrownIntoTheSeaComesHome)
{
    const Vec3 home = PositionOf("Sounding lead");
    ASSERT_TRUE(player.WalkTo(Horizontal(home) + Vec3(0.6f, 0, 0)));
    player.Grab(home + kUp * 0.1f);
    player.Reach(player.feet() + Vec3(-0.3f, 1.3f, 0));
    player.Throw({-7, 5, 0});
    // Stepping stops as soon as the lead is under -2, so the x below is read out at sea, before
    // the lead is brought home.
    ASSERT_TRUE(StepUntil([&] { return PositionOf("Sounding lead").y < -2; }, 3));
    EXPECT_LT(PositionOf("Sounding lead").x, -4.5f);

    StepSeconds(12);
    EXPECT_THAT(PositionOf("Sounding lead"), Near(home, 0.02f));
}

TEST_F(HarbourProps, TheSoundingLeadIsStoppedByTheTableThatItIsPressedInto)
{
    const Vec3 home = PositionOf("Sounding lead");
    ASSERT_TRUE(player.WalkTo(Horizontal(home) + Vec3(0.6f, 0, 0)));
    player.Grab(home + kUp * 0.1f);
    player.Reach(home - kUp * 0.2f, ScriptedPlayer::kMainHand, 0.5f);
    player.Wait(0.3f);
    // The hand aims 0.2 m below the lead's resting place, yet the lead may sink by less than 0.02
    // m. The next check makes sure that the hand really went down, since a hand that had stopped
    // early would prove nothing about the table.
    EXPECT_GT(PositionOf("Sounding lead").y, home.y - 0.02f);
    EXPECT_LT(player.handPose().position.y, home.y - 0.1f);
}

TEST_F(HarbourProps, AJarSurvivesBeingSetDownButNotBeingThrownDown)
{
    ASSERT_TRUE(player.WalkTo({-2.3f, 0, 2.75f}));
    const Vec3 jar = PositionOf("Jar");
    player.Reach(jar + kUp * 0.15f);
    // The result is dropped, so that pulses from the reach are not taken for the one the grab
    // gives.
    player.driver().TakePulses();
    player.Grab(jar + kUp * 0.15f);
    // It clinks in the hand, and the hand feels it.
    EXPECT_EQ(SoundEffectSystem::instance()->GetChannelCountForObject(Find("Jar").transform()), 1);
    EXPECT_THAT(
        player.driver().TakePulses(),
        testing::Contains(testing::AllOf(testing::Field(&ScriptedDriver::Pulse::hand, ScriptedPlayer::kMainHand),
                                         testing::Field(&ScriptedDriver::Pulse::strength, 0.5f))));

    // The jar is lowered over a whole second to 0.2 m above the feet, so it has only a short way
    // to fall when released. The second drop starts 1 m higher and is thrown down at 6.
    player.Reach(player.feet() + Vec3(0.3f, 0.2f, 0.3f), ScriptedPlayer::kMainHand, 1);
    player.LetGo();
    player.Wait(1);
    EXPECT_TRUE(Find("Jar/Whole").isActiveSelf());

    player.Grab(PositionOf("Jar") + kUp * 0.15f);
    player.Reach(player.feet() + Vec3(0.3f, 1.2f, 0.3f));
    player.Throw({0, -6, 0});
    player.Wait(1);
    EXPECT_FALSE(Find("Jar/Whole").isActiveSelf());
    EXPECT_TRUE(Find("Jar/Shards").isActiveSelf());

    // Its pieces are not the jar, which would glow whole where it broke.
    player.Reach(PositionOf("Jar/Shards/Jar foot") + kUp * 0.05f);
    player.Wait(0.5f);
    EXPECT_LT(Find<Renderer>("Jar_HighlightModel").sharedMaterial()->GetColour("_HighlightColor").a, 0.05f);
}

TEST_F(HarbourProps, TheHandLampIsShortInItsBracket)
{
    const auto& beam = Find<Light>("Hand lamp/Lamplight");
    EXPECT_EQ(beam.range, 5);
    ASSERT_TRUE(player.WalkTo({-2.3f, 0, 3.7f}));
    player.Grab(Find("Hand lamp").transform().TransformPoint({0, 0, 0.12f}));
    player.Reach(player.feet() + Vec3(0.2f, 1.1f, 0.4f));
    // The same light reaches 5 in the bracket and 16 once the lamp is in the hand.
    EXPECT_EQ(beam.range, 16);
}

TEST_F(HarbourProps, WhatLiesInAnOpenDrawerStaysInIt)
{
    // The workshop's own stays locked until its puzzles are done, so a spare stands in the air with its drawer out.
    Load(R"({ "name": "Spare", "template": "common/props/Cabinet", "position": [0, 20, 0],
              "overrides": { "Drawer": { "components": { "ArtificialSlider": { "startPosition": -0.3 } } } } },
            { "name": "Brick", "position": [0, 20.65, -0.32],
              "components": { "BoxCollider": { "size": [0.1, 0.05, 0.1] }, "RigidBody": { "mass": 0.5 } } })");
    StepSeconds(1);
    const Vec3 floor = Find("Spare/Drawer/Contents").transform().position();
    // With the drawer shut, the brick would miss it and the next check would say nothing about the
    // drawer's floor.
    EXPECT_LT(Find("Spare/Drawer").transform().localPosition().z, -0.25f) << "the drawer is out";
    // The brick is 0.05 m high, so at rest its centre lies 0.025 m above the floor of the drawer.
    EXPECT_THAT(PositionOf("Brick"), Near(floor + kUp * 0.025f, 0.05f)) << "it fell through";
}

}
}
