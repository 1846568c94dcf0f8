/*
 * Checks in the Vault level that switching off one pane of the shaft's haze puts the other out by
 * the next step, and that switching it on brings both back.
 */
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class VaultProps : public GameTest {};

TEST_F(VaultProps, TheShaftsHazeGoesOutWithBothItsPanes)
{
    Boot("Vault");
    MeshRenderer& haze = Find<MeshRenderer>("Way out/Haze");
    const MeshRenderer& across = Find<MeshRenderer>("Way out/Haze across");
    Step();
    EXPECT_TRUE(across.isEnabled());

    haze.setEnabled(false);  // as it is once the player's head comes through it
    Step();
    EXPECT_FALSE(across.isEnabled());
    haze.setEnabled(true);
    Step();
    EXPECT_TRUE(across.isEnabled());
}

}
}
