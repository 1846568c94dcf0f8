#include "engine/data/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class ShippedEffects : public GameTest {};

TEST_F(ShippedEffects, TheHarbourIsGradedWhereThePlayerStandsAndItsGuideSpeaksOnAScreen)
{
    Boot("Harbour");
    StepSeconds(1.2f);
    const auto shown = [] { return Graphics::Get().globals.GetTexture("_ColourGradingLUT1"); };
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->name(), "StationFront");

    EXPECT_EQ(Find<VaskVideoPlayer>("Guide screen").state(), VaskVideoPlayer::PlayState::Play);
    const auto screen = Assets::Load<Material>("harbour/screen/GuideScreen");
    ASSERT_TRUE(screen->GetTexture("_VideoRGB"));
    EXPECT_GT(screen->GetTexture("_VideoRGB")->width(), 100);

    Travel("Harbour", "SeaGate");
    StepSeconds(1.2f);
    EXPECT_EQ(shown()->name(), "SeaWall");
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
    const float tear = alpha("Time tear"), glow = alpha("Time tear/Glow");
    ASSERT_TRUE(player.WalkTo({0, 0, -0.8f}));
    EXPECT_NEAR(alpha("Time tear"), 0.15f * tear, 0.01f);
    EXPECT_NEAR(alpha("Time tear/Glow"), 0.15f * glow, 0.01f);
    ASSERT_TRUE(player.WalkTo({0, 0, -4}));
    EXPECT_NEAR(alpha("Time tear"), tear, 0.01f);
}

}
}
