#include "engine/data/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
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
    EXPECT_EQ(Graphics::Get().globals.GetTexture("_GlitchCube"), Find<ReflectionProbe>("Corridor reflections").cubeMap());
    EXPECT_TRUE(WasLogged("Glitch cube map set to probe Corridor reflections"));
}

}
}
