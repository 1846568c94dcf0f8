/*
 * Checks the toolbelt of the real game: a checkpoint fills both slots, a tool thrown away comes
 * back, and the belt's visibility recovers after travel. It writes its own tool and scene, so that
 * the checkpoint has known things to hand out.
 */
#include "engine/render/Renderer.h"
#include "game/interaction/snap/VaskSnapDropZone.h"
#include "game/player/hands/HandController.h"
#include "support/GameTest.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

using ShippedToolbelt = GameTest;

TEST_F(ShippedToolbelt, IsFilledByACheckpointAndNeverShovesThePlayer)
{
    Write("test/Tool", R"({ "type": "Template", "tag": "ToolbeltDockable", "components": {
        "RigidBody": {}, "BoxCollider": { "size": [0.3, 0.1, 0.3] }, "DRELK_InteractableObject": {}, "HolsterableObject": {} } })");
    ShipBundle("Cellar", R"({ "name": "Armed", "components": {
        "StageCheckpoint": { "_playerLocation": ".", "_holsterObject": ["test/Tool", "test/Tool"] } } })");
    Boot();
    Travel("Cellar", "Armed");
    // A Ref turns empty when its object is destroyed, which is how the end of the test sees that
    // travelling removed this tool.
    const Ref<DRELK_InteractableObject> first = Find<VaskSnapDropZone>("Right slot").snappedObject();
    ASSERT_TRUE(first);
    EXPECT_TRUE(Find<VaskSnapDropZone>("Left slot").snappedObject());

    player.Click(ControllerButton::Two);
    EXPECT_EQ(InteractGrab::Of(Hand::Right)->grabbedObject(), first.get());
    player.Reach({0.3f, 1.5f, 1});
    InteractGrab::Of(Hand::Right)->ForceRelease();
    player.Wait(1.5f);
    EXPECT_EQ(Find<VaskSnapDropZone>("Right slot").snappedObject(), first.get());
    // The tool has flown back to the belt close to the body, and its collider must not have pushed
    // the player by even a centimetre.
    EXPECT_LT(Length(Horizontal(player.feet())), 0.01f);

    // Hiding the hands hides the loops of the belt as well, and the next journey has to show them
    // again.
    HandController::SetHandsVisible(false);
    EXPECT_FALSE(Find<Renderer>("Left slot/Loop").isEnabled());
    Travel("Cellar", "Start");
    EXPECT_FALSE(first);
    EXPECT_TRUE(Find<Renderer>("Left slot/Loop").isEnabled());
}

}
}
