/*
 * Boots a small range, holds the trigger down while the pause menu is up, and checks that no
 * projectile exists and the overlay is off until the menu is hidden.
 */
#include "engine/render/QuadOverlay.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/enemies/weapons/Projectile.h"
#include "support/GameTest.h"

namespace qel {
namespace {

using PausedBlaster = GameTest;

TEST_F(PausedBlaster, HoldsItsFireAndItsOverlayWhileTheMenuShows)
{
    ShipBundle("Range", R"(
        { "name": "Player health", "template": "common/health/PlayerHealth" },
        { "name": "Lifetime", "components": { "LifetimeObjectManager": { "_updateInterval": 1 } } },
        { "name": "Stand", "template": "common/scenery/Masonry", "position": [0.25, 0.45, 0.45], "scale": [0.3, 0.9, 0.3] },
        { "name": "Blaster", "template": "common/weapons/Blaster", "position": [0.25, 1.0, 0.45] },
        { "name": "Heads-up", "position": [0, 1.6, 1], "components": { "QuadOverlay": {}, "BraskHUD": {} } })");
    Boot("Range");
    player.Grab(Find("Blaster/Grip").transform().position());
    player.Aim({0, 20, 10});
    const auto shots = [] { return FindComponents<Projectile>().size(); };

    auto& menu = Find<PauseMenuManager>();
    menu.ShowPauseMenu(false, false);
    // The trigger goes down after the menu has shown and is let go at the very end, so the shot
    // awaited below comes from a button held through the pause, without a new press.
    player.Press(ControllerButton::Trigger);
    StepSeconds(0.5f);
    EXPECT_EQ(shots(), 0);
    EXPECT_FALSE(Find<QuadOverlay>("Heads-up").isEnabled());

    menu.HidePauseMenu(false);
    ASSERT_TRUE(StepUntil([&] { return shots() == 1; }, 0.25f));
    EXPECT_TRUE(Find<QuadOverlay>("Heads-up").isEnabled());
    player.Release(ControllerButton::Trigger);
}

}
}
