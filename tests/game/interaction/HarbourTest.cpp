/*
 * Plays the Harbour workshop through the Workshop helper and follows the scene's script, a
 * timeline that pauses inside one clip for each step. WaitsAt reads that pause, and most checks
 * ask it whether the script has come to a step or moved on. The tests play all the steps in order,
 * start from the workbench checkpoint, watch the tool's outline on the belt, and leave the player
 * idle until the guide speaks.
 */
#include "engine/timeline/PlayableDirector.h"
#include "game/interaction/Interaction.h"
#include "game/scripting/JumpTargetSelector.h"
#include "game/text/dialogue/DialogueData.h"
#include "game/text/dialogue/DialogueSystem.h"
#include "support/GameTest.h"
#include "support/Workshop.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

/// The workshop on the quay, whose script waits for each of its steps in turn.
class Harbour : public GameTest {
protected:
    // The director is looked up on each call, so no reference to it is kept across a Travel.
    PlayableDirector& script() { return Find<PlayableDirector>("Workshop"); }

    /// The script is held in the clip that waits for that step.
    bool WaitsAt(std::string_view step)
    {
        // An unknown step gives no clip and so counts as not waiting. A misspelt name would
        // therefore pass a check for false, and the loop over the steps checks for true first.
        const TimelineClip* clip = JumpTargetSelector::FindClipFromPath(script(), "Script/" + std::string(step));
        return clip && script().isPaused() && clip->Contains(script().time());
    }

    // The helper is made with the fixture, before any scene is up, so each test must call Boot
    // before using it.
    Workshop workshop{player};
};

TEST_F(Harbour, TheWorkshopWaitsForEachStepAndOpensTheWayToThePumphouse)
{
    Boot("Harbour");
    struct Stage {
        std::string name;
        std::function<void()> take;
    };
    // The order is the script's own, and each action relies on the ones before it: the fuse must
    // be fitted before the next step can try to pull it out.
    const Stage steps[] = {
        {"Tool pulled", [&] { workshop.PullTool(); }},
        {"Tool holstered", [&] { workshop.HolsterTool(); }},
        {"Switch thrown", [&] { workshop.ThrowSwitch(); }},
        {"Fuse fitted",
         [&] {
             workshop.Approach("Fuse box", 0.5f);
             // The fuse goes in upside down first. The socket must stay incomplete and the script
             // must stay where it is, and only then is the fuse fitted properly.
             workshop.FitFuse(-kUp);
             EXPECT_FALSE(Find<Interaction>("Workshop/Fuse box/Socket").isInteractionComplete()) << "upside down";
             EXPECT_TRUE(WaitsAt("Fuse fitted"));
             workshop.FitFuse(kUp);
         }},
        {"Target worked",
         [&] {
             player.Grab(workshop.fuse().position());
             EXPECT_FALSE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "a fitted fuse stays in";
             // The failed grab left the grip pressed, so it is released before the next piece of
             // work.
             player.Release(ControllerButton::Grip);
             workshop.WorkTarget();
         }},
        // The code is found once it is seen, which it is before the drawer is all the way out, and not through it.
        {"Code read",
         [&] {
             workshop.Approach("Cabinet", 0.8f);
             player.LookAt(workshop.At("Cabinet/Drawer/Contents"));
             player.Wait(1);
             EXPECT_TRUE(WaitsAt("Code read")) << "read through the shut drawer";
             workshop.OpenDrawer(0.25f);
         }},
        {"Safe opened",
         [&] {
             player.LookAt(workshop.At("Safe/Door/Button"));
             for (int digit = 0; digit < 4; ++digit)
                 workshop.PressSafeButton();
         }},
    };
    for (const Stage& step : steps) {
        // This second lets the script run on to its next clip, and the one after the action lets
        // it leave. Checking on both sides catches a step that is skipped as well as one that
        // never ends.
        player.Wait(1);
        EXPECT_TRUE(WaitsAt(step.name)) << "before: " << step.name << " at " << script().time();
        step.take();
        player.Wait(1);
        EXPECT_FALSE(WaitsAt(step.name)) << "after: " << step.name << " at " << script().time();
    }
    EXPECT_TRUE(Find("Workshop/Doorway/Lamp/Lit").isActiveSelf());
    player.Wait(2);
    // A fatal failure inside WalkOut only returns from WalkOut, so the macro is needed to end this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(workshop.WalkOut());
    EXPECT_EQ(Arrival(), "Pumphouse/Start");
}

TEST_F(Harbour, TheWorkbenchCheckpointPutsTheToolOnTheBeltAndWaitsForTheSwitch)
{
    Boot("Harbour");
    Travel("Harbour", "Workbench");
    player.Wait(1);
    EXPECT_TRUE(WaitsAt("Switch thrown"));
    // The checkpoint counts the first two steps as done, pulling the tool and holstering it, so
    // the second lamp is lit and the third is not.
    EXPECT_TRUE(Find("Workshop/Step lamps/2/Lit").isActiveSelf());
    EXPECT_FALSE(Find("Workshop/Step lamps/3/Lit").isActiveSelf());

    player.Click(ControllerButton::Two);
    const DRELK_InteractableObject* held = InteractGrab::Of(Hand::Right)->grabbedObject();
    ASSERT_TRUE(held);
    EXPECT_FALSE(Find("Workshop/Tool rack/Holder/Multi-tool").isActiveInHierarchy()) << "the rack is empty";
    // The tool in the hand must be a different object from the one on the rack, which is inactive
    // but can still be found.
    EXPECT_NE(held, Find("Workshop/Tool rack/Holder/Multi-tool").GetComponent<DRELK_InteractableObject>());
}

TEST_F(Harbour, TheBeltShowsWhereTheToolGoesBackWhileAHandHoldsIt)
{
    Boot("Harbour");
    const Object& left = Find("Left slot/Tool outline");
    const Object& right = Find("Right slot/Tool outline");
    const Transform& tool = Find("Workshop/Tool rack/Holder/Multi-tool").transform();
    EXPECT_FALSE(right.isActiveSelf());
    workshop.PullTool();
    EXPECT_TRUE(right.isActiveSelf());
    EXPECT_FALSE(left.isActiveSelf());

    // The left hand takes hold before the right lets go, so the tool is never dropped on the way
    // across.
    player.Grab(tool.position(), Hand::Left);
    player.Release(ControllerButton::Grip);
    EXPECT_FALSE(right.isActiveSelf()) << "passed to the other hand";
    ASSERT_TRUE(left.isActiveSelf());
    // The pose is copied while the outline shows, to be compared with the tool once it is back on
    // the belt.
    const Pose shown = left.transform().pose();
    player.Click(ControllerButton::Two);
    player.Release(ControllerButton::Grip, Hand::Left);
    EXPECT_FALSE(left.isActiveSelf());
    EXPECT_LT(Distance(tool.position(), shown.position), 0.01f) << "where the outline was";
    EXPECT_LT(Angle(tool.rotation(), shown.rotation), 1.f);

    Travel("Harbour", "Workbench");
    player.Click(ControllerButton::Two);
    // The outline was found before the Travel and is read after it, so the belt has to outlast the
    // change of checkpoint.
    EXPECT_TRUE(right.isActiveSelf()) << "a tool that the checkpoint put on the belt";
}

TEST_F(Harbour, TheGuideRemindsAPlayerWhoIsStuckAtAStep)
{
    Boot("Harbour");
    const auto speaking = []() -> std::string {
        // With no dialogue, or one that has no current block, the result is an empty string, which
        // the checks read as silence.
        const auto* line = DialogueSystem::instance()->masterDialogue();
        return line && line->_currentBlock ? line->_currentBlock->_blockName : "";
    };
    player.Wait(50);
    EXPECT_TRUE(WaitsAt("Tool pulled"));
    EXPECT_EQ(speaking(), "") << "too soon";
    // The waits add up to 65 seconds, so the reminder has to come after 50 and by 65.
    player.Wait(15);
    EXPECT_EQ(speaking(), "TakeTool1");
}

}
}
