/*
 * Boots the shipped levels and checks that their effects are wired up: grading, video, particles,
 * lamps, the torch, reflections, the beacon, occlusion and skies. The tests act as a player would,
 * by walking, looking, grabbing and travelling, or play one of the level's directors. They then
 * read the result from global shader values, renderer properties, transforms, the log or a
 * screenshot. Since the names and positions come from the levels, an edit to a level can break a
 * test with no change in code.
 */
#include "engine/data/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/effects/headset/QuestSkybox.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class ShippedEffects : public GameTest {};

TEST_F(ShippedEffects, TheHarbourIsGradedWhereThePlayerStandsAndItsGuideSpeaksOnAScreen)
{
    Boot("Harbour");
    StepSeconds(1.2f);
    // A lambda and not a stored value, because the global texture is replaced as the player moves
    // on.
    const auto shown = [] { return Graphics::Get().globals.GetTexture("_ColourGradingLUT1"); };
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->name(), "StationFront");

    EXPECT_EQ(Find<VaskVideoPlayer>("Guide screen").state(), VaskVideoPlayer::PlayState::Play);
    const auto screen = Assets::Load<Material>("harbour/screen/GuideScreen");
    ASSERT_TRUE(screen->GetTexture("_VideoRGB"));
    // The size rules out a texture of a few pixels, so a real picture must have reached the
    // material.
    EXPECT_GT(screen->GetTexture("_VideoRGB")->width(), 100);

    // The level stays the same and only the arrival point changes, so the new table shows that
    // grading goes by place.
    Travel("Harbour", "SeaGate");
    StepSeconds(1.2f);
    EXPECT_EQ(shown()->name(), "SeaWall");
}

TEST_F(ShippedEffects, ALevelWithThePlayersHealthIsGradedThroughIt)
{
    // The health takes the grading over, so the level's own table is the one it shows at full health.
    const auto shown = [] { return Graphics::Get().globals.GetTexture("_ColourGradingLUT0"); };
    Boot("Foundry");
    StepSeconds(1.2f);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->name(), "Hall");

    // A second level, reached by travel and not by booting, must show its own table in the same
    // slot.
    Travel("Vault", "Start");
    StepSeconds(1.2f);
    EXPECT_EQ(shown()->name(), "Deep");
}

TEST_F(ShippedEffects, TheTitleIsUngradedHoweverThePlayerComesBackToIt)
{
    const auto shown = [] { return Graphics::Get().globals.GetTexture("_ColourGradingLUT1"); };
    Boot("Harbour");
    StepSeconds(1.2f);
    // Makes sure that a real grade is in force first, so that NullGrading below is a change and
    // not just the starting state.
    ASSERT_EQ(shown()->name(), "StationFront");
    Travel("Frontend");
    StepSeconds(2.2f);
    EXPECT_EQ(shown()->name(), "NullGrading");
}

TEST_F(ShippedEffects, TheFoundrysEmbersDriftAroundThePlayerWhereverTheyGo)
{
    Boot("Foundry");
    // The walk is about 4.1 m, far more than the 0.3 m allowed below, so embers left behind at the
    // start would be noticed. Height is left out of the comparison.
    ASSERT_TRUE(player.WalkTo(player.feet() + Vec3(1, 0, 4)));
    const Vec3 embers = Find("Embers").transform().position();
    EXPECT_LT(Distance(Horizontal(embers), Horizontal(player.feet())), 0.3f);
    EXPECT_GT(Find<ParticleSystem>("Embers").particleCount(), 20);
}

TEST_F(ShippedEffects, TheVaultsDustHangsAboutThePlayersHeadInTheLamplight)
{
    Boot("Vault");
    ASSERT_TRUE(player.WalkTo({0, 0, -3}));
    // Turns the head about 18 degrees aside from +z. The dust must take the head's position but
    // keep an identity rotation, so that it does not swing with each look.
    player.LookAt({3, 1, 6});
    Step();
    EXPECT_THAT(Find("Dust").transform().position(), Near(PlayerRig::headset()->position(), 0.02f));
    EXPECT_THAT(Find("Dust").transform().rotation(), Near(Quat())) << "it keeps its own turn";
    EXPECT_GT(Find<ParticleSystem>("Dust").particleCount(), 40);

    // Only the lamps light it.
    Find<PlayableDirector>("Directors/Lights off").Play();
    StepSeconds(1);
    EXPECT_FALSE(Find("Dust").isActiveSelf());
    Find<PlayableDirector>("Directors/Lights on").Play();
    StepSeconds(1);
    EXPECT_TRUE(Find("Dust").isActiveSelf());
}

TEST_F(ShippedEffects, TheVaultsLampsGlowAndHaloFlickerWithTheirLight)
{
    Boot("Vault");
    Step();
    // Reads the renderer's own property override, not its material. The colour is returned as it
    // stands now, so lit keeps the full brightness for the later comparisons.
    const auto glow = [&](std::string_view part) { return Find<Renderer>(part).properties.GetColour("_Color"); };
    const Colour lit = glow("Lamps/1/Lit/Bulb");
    EXPECT_EQ(glow("Lamps/1/Lit/Halo"), lit);

    Find<PlayableDirector>("Directors/Lights off").Play();
    StepSeconds(0.1f);  // the first dip of the first lamp
    EXPECT_LT(glow("Lamps/1/Lit/Bulb").r, 0.5f * lit.r);
    EXPECT_EQ(glow("Lamps/1/Lit/Halo"), glow("Lamps/1/Lit/Bulb"));
    StepSeconds(0.8f);
    // By 0.9 s the fourth lamp must be fully dark, having been checked later than the first. Its
    // halo is compared with the first lamp's colour below, so the two share one lit colour.
    EXPECT_EQ(glow("Lamps/4/Lit/Halo"), kBlack);

    Find<PlayableDirector>("Directors/Lights on").Play();
    StepSeconds(1.2f);
    EXPECT_EQ(glow("Lamps/4/Lit/Halo"), lit);
}

TEST_F(ShippedEffects, TheVaultsTorchOnceTakenLightsWhereItsBeamLands)
{
    Boot("Vault");
    const Vec3 torch = Find("Torch").transform().position();
    // Goes by way of a point in the vault before turning to the torch, so each leg is a separate
    // walk that can fail by itself.
    ASSERT_TRUE(player.WalkTo({0, 0, -1.2f}));
    ASSERT_TRUE(player.WalkTo(Horizontal(torch) + Vec3(0.3f, 0, 0.6f)));
    player.Wait(1);
    EXPECT_FALSE(Find("Torch/Beam/Sphere").isActiveInHierarchy()) << "it waits in its bracket";

    player.Grab(Find("Torch").transform().position());
    player.Reach(player.handPose().position + Vec3(0, 0, 0.3f));
    player.LookAt({5, 1.2f, 2});
    // Head and hand are pointed at the same spot, and the wait gives the beam time to follow.
    player.Aim({5, 1.2f, 2});
    player.Wait(1.5f);
    const Transform& sphere = Find("Torch/Beam/Sphere").transform();
    ASSERT_TRUE(sphere.object().isActiveInHierarchy());
    // The sphere is centred on the head, not on the torch, and its scale carries the reach of the
    // beam. The pool must lie out along x, where the beam ends.
    EXPECT_THAT(sphere.position(), Near(PlayerRig::headset()->position(), 0.05f));
    EXPECT_GT(sphere.localScale().x, 5) << "it reaches to the east wall";
    EXPECT_GT(Find("Torch/Beam/Sphere/Pool").transform().position().x, 3.5f) << "its light is where the beam lands";
}

TEST_F(ShippedEffects, TheVaultsTimeTearShowsTheProbeNearestThePlayer)
{
    Boot("Vault");
    Step(2);
    EXPECT_EQ(Graphics::Get().globals.GetTexture("_GlitchCube"),
              Find<ReflectionProbe>("Corridor reflections").cubeMap());
    EXPECT_TRUE(WasLogged("Glitch cube map set to probe Corridor reflections"));

    // It dims once the player has walked on into the vault, and is bright again by it.
    const auto alpha = [&](std::string_view pane) { return Find<Renderer>(pane).material()->GetColour("_Color").a; };
    // Both panes' starting alphas are kept so that the dimming is checked as a ratio. An alpha of
    // 0.8, for example, would have to fall to 0.12, give or take 0.01.
    const float tear = alpha("Time tear"), glow = alpha("Time tear/Glow");
    ASSERT_TRUE(player.WalkTo({0, 0, -0.8f}));
    EXPECT_NEAR(alpha("Time tear"), 0.15f * tear, 0.01f);
    EXPECT_NEAR(alpha("Time tear/Glow"), 0.15f * glow, 0.01f);
    // Going back must restore the full alpha, so the dimming follows the player's distance and is
    // not a single fade.
    ASSERT_TRUE(player.WalkTo({0, 0, -4}));
    EXPECT_NEAR(alpha("Time tear"), tear, 0.01f);
}

TEST_F(ShippedEffects, TheBeaconsHaloSitsOnItsLanternAndFacesTheQuay)
{
    Boot("Harbour");
    Step(2);
    const Transform& halo = Find("Far off/Beacon/Halo").transform();
    const Transform& lantern = Find("Far off/Beacon/Lantern").transform();
    EXPECT_LT(Distance(halo.position(), lantern.position()), 1e-3f);
    EXPECT_EQ(halo.localScale(), Vec3(9));
    const Vec3 toQuay = Normalised(Find("Quay").transform().position() - halo.position());
    // The absolute value accepts a quad with either face to the quay, and 0.999 allows about 2.6
    // degrees.
    EXPECT_GT(std::abs(Dot(halo.forward(), toQuay)), 0.999f) << "the quad lies square to the quay";

    // It brightens the sky about the lantern.
    ASSERT_TRUE(player.WalkTo(player.feet() + Vec3(1.5f, 0, 0)));  // from behind a lamp post
    player.LookAt(lantern.position());
    // The cross product gives the direction sideways to the line of sight. The point is 2.5 m
    // along it and 0.5 m up, clear of the lantern but within the halo's spread.
    const Vec3 beside = lantern.position() + Normalised(Cross(toQuay, kUp)) * 2.5f + kUp * 0.5f;
    StepSeconds(1);
    Renderer& glow = Find<Renderer>("Far off/Beacon/Halo");
    glow.setEnabled(false);
    Step(2);
    const Colour unlit = Screenshot().AtPoint(beside);
    glow.setEnabled(true);
    Step(2);
    const Colour lit = Screenshot().AtPoint(beside);
    EXPECT_GT(lit.r, unlit.r + 0.02f);
    // Red less blue must rise. From red 0.10 and blue 0.20 to 0.16 and 0.22, for instance, it goes
    // from -0.10 to -0.06, which is warmer as well as brighter.
    EXPECT_GT(lit.r - lit.b, unlit.r - unlit.b) << "and warms it";
}

TEST_F(ShippedEffects, TheFoundrysHallIsNoLongerDrawnOnceTheArenasShutterHasDropped)
{
    Boot("Foundry");
    const OcclusionPortal& arch = Find<OcclusionPortal>("Arena/Arch portal");
    EXPECT_TRUE(arch.isOpen);
    Find<PlayableDirector>("Arena/Arch shutter").Play();
    StepSeconds(0.4f);
    EXPECT_TRUE(arch.isOpen) << "not while the shutter falls";
    // Brings the time to 0.7 s. The portal must close between 0.4 and 0.7 s, since closing it
    // sooner would remove the hall while it can still be seen under the shutter.
    StepSeconds(0.3f);
    EXPECT_FALSE(arch.isOpen);
}

TEST_F(ShippedEffects, LeavingALevelLetsGoOfItsSkies)
{
    Boot("Harbour");
    ASSERT_NE(QuestSkybox::Instance(), nullptr);
    // Gives the level a sky by name, so that the log line looked for after the travel can only
    // concern this one.
    QuestSkybox::Instance()->SetSkybox("HarbourSkybox", 300);
    Travel("Pumphouse");
    EXPECT_TRUE(WasLogged("Unloading skybox material HarbourSkybox"));
}

}
}
