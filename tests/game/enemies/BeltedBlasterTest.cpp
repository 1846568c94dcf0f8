/*
 * Boots a shipped level whose checkpoint lists two holster objects, and checks that the blaster
 * fills the right belt slot, that the left is filled too, and that a dropped blaster returns.
 */
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/interaction/snap/VaskSnapDropZone.h"
#include "support/GameTest.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

using BeltedBlaster = GameTest;

TEST_F(BeltedBlaster, ACheckpointPutsItOnTheBeltBesideTheTool)
{
    // The bundle is shipped before Boot and then reached by its object's name, "Armed".
    ShipBundle("Armoury", R"({ "name": "Armed", "components": { "StageCheckpoint": {
        "_playerLocation": ".", "_holsterObject": ["common/weapons/Blaster", "common/multitool/MultiTool"] } } })");
    Boot();
    Travel("Armoury", "Armed");
    const Ref<DRELK_InteractableObject> blaster = Find<VaskSnapDropZone>("Right slot").snappedObject();
    ASSERT_TRUE(blaster);
    EXPECT_TRUE(blaster->object().GetComponentInChildren<PlayerWeaponFire>());
    EXPECT_TRUE(Find<VaskSnapDropZone>("Left slot").snappedObject());

    // Taken out, dropped and left lying, it comes back to its slot.
    player.Click(ControllerButton::Two);
    // The click must have moved the very same blaster from the slot to the right hand; otherwise
    // the release below would prove nothing.
    ASSERT_EQ(InteractGrab::Of(Hand::Right)->grabbedObject(), blaster.get());
    player.Reach({0.3f, 1.5f, 1});
    InteractGrab::Of(Hand::Right)->ForceRelease();
    player.Wait(1.5f);
    EXPECT_EQ(Find<VaskSnapDropZone>("Right slot").snappedObject(), blaster.get());
}

}
}
