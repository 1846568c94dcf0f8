/*
 * Measures how much of the view a mesh vignette darkens while the player walks, for each comfort
 * setting and for values out of range. The share of nearly black pixels in a screenshot stands for
 * the size of the effect, so nothing else may darken the picture.
 */
#include "engine/render/Renderer.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/player/comfort/DRELK_TunnelOverlay.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class HeadsetVignette : public GameTest {
protected:
    HeadsetVignette()
    {
        Boot("Harbour");
        Screenshot::UseEyesOf(96);
    }

    /// Puts the mesh vignette in front of the eyes in place of the rig's own.
    void FitVignette()
    {
        // The rig's own overlay is switched off first, or its darkness would be counted with that
        // of the mesh.
        Find<DRELK_TunnelOverlay>().setEnabled(false);
        Load(
            R"({ "name": "Vignette", "components": { "QuestTunnelOverlay": { "tunnelOverlayRenderer": "Vignette/Quad", "maximumSpeed": 2,
                    "maximumEffectSize": 0.6, "featherSize": 0.1 } },
                  "children": [{ "name": "Quad", "components": { "MeshRenderer": { "mesh": "common/meshes/Quad", "enabled": false,
                    "materials": [{ "type": "Material", "shader": "Qel/TunnelMesh" }], "castsShadows": false, "allowsOcclusion": false } } }] })");
        Transform& quad = Find("Quad").transform();
        // The parent is set first, because the pose that follows is relative to the head: 0.1 m in
        // front of it.
        quad.SetParent(PlayerRig::headset());
        quad.setLocalPose({kForward * 0.1f, {}});
    }
};

TEST_F(HeadsetVignette, TheMeshVignetteClosesInWhileWalkingAsFarAsTheSettingSays)
{
    FitVignette();
    const auto darkness = [] {
        return Screenshot().Coverage([](Colour colour) { return colour.r + colour.g + colour.b < 0.02f; });
    };
    // The picture is taken while the stick is still pushed. Walking back for the same time returns
    // the player to about the same place, and the rest lets the vignette clear, so each call
    // starts alike.
    const auto whileWalking = [&](int setting) {
        GlobalsManager::FindSaveManager()->SetSettingsOption("BlinkersSetting", setting, true);
        player.driver().hands.left.stick = {0, 1};
        StepSeconds(0.7f);
        const float share = darkness();
        player.driver().hands.left.stick = {0, -1};
        StepSeconds(0.7f);
        player.PushStick({}, 0);
        StepSeconds(1.5f);
        return share;
    };
    EXPECT_LT(darkness(), 0.02f);
    EXPECT_FALSE(Find<Renderer>("Quad").isEnabled());

    EXPECT_LT(whileWalking(0), 0.02f);
    EXPECT_FALSE(Find<Renderer>("Quad").isEnabled());
    const float usual = whileWalking(2);
    EXPECT_GT(usual, 0.05f);
    EXPECT_GT(whileWalking(3), usual + 0.03f);
    // Both strays must match setting 2. Clamping would fail here: -3 would become 0 and show
    // nothing, and 7 would give the wider vignette of the top setting.
    for (const int stray : {-3, 7})
        EXPECT_NEAR(whileWalking(stray), usual, 0.02f) << stray << " counts as the default";
    EXPECT_LT(darkness(), 0.02f) << "clear again at rest";
    EXPECT_FALSE(Find<Renderer>("Quad").isEnabled());
}

}
}
