#include "engine/timeline/PlayableDirector.h"
#include "game/interaction/Interaction.h"
#include "game/scripting/JumpTargetSelector.h"
#include "game/text/dialogue/DialogueData.h"
#include "game/text/dialogue/DialogueSystem.h"
#include "support/GameTest.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

/// The workshop on the quay, whose script waits for each of its steps in turn.
class Harbour : public GameTest {
protected:
    Ref<Object> fuse;

    PlayableDirector& script() { return Find<PlayableDirector>("Workshop"); }

    /// The script is held in the clip that waits for that step.
    bool WaitsAt(std::string_view step)
    {
        const TimelineClip* clip = JumpTargetSelector::FindClipFromPath(script(), "Script/" + std::string(step));
        return clip && script().isPaused() && clip->Contains(script().time());
    }

    Vec3 At(std::string_view path) { return Find("Workshop/" + std::string(path)).transform().position(); }
    Vec3 At(std::string_view path, Vec3 local)
    {
        return Find("Workshop/" + std::string(path)).transform().TransformPoint(local);
    }

    /// Away from the wall, towards the quay.
    Vec3 outwards() { return -Find("Workshop").transform().forward(); }

    /// Walks up to stand before it, and looks at it.
    void Approach(std::string_view path, float metres = 0.55f)
    {
        const Vec3 thing = At(path);
        ASSERT_TRUE(player.WalkTo(Horizontal(thing) + outwards() * metres)) << path;
        player.LookAt(thing);
    }

    /// Turns the held fuse so that its top points that way.
    void TurnFuse(Vec3 wanted)
    {
        const Vec3 top = fuse->transform().up();
        const Vec3 axis = Cross(top, wanted);
        const float degrees = Degrees(std::acos(Clamp(Dot(top, wanted), -1.f, 1.f)));
        player.Turn(player.handPose().position, Length(axis) > 0.01f ? Normalised(axis) : outwards(), degrees);
    }

    /// Picks the fuse up from wherever it lies, and lets go of it in the socket.
    void FitFuse(Vec3 pointingTo)
    {
        player.Grab(fuse->transform().position());
        player.Reach(player.handPose().position + kUp * 0.15f);
        TurnFuse(pointingTo);
        const Vec3 offset = player.handPose().position - fuse->transform().position();
        player.Reach(At("Fuse box/Socket") + outwards() * 0.15f + offset);
        player.Reach(At("Fuse box/Socket") + offset);
        player.LetGo();
        player.Reach(player.handPose().position + outwards() * 0.3f);
        player.Wait(1);
    }

    void PressSafeButton()
    {
        const Vec3 button = At("Safe/Door/Button");
        player.Reach(button + outwards() * 0.12f, Hand::Right, 0.2f);
        player.Reach(button - outwards() * 0.01f, Hand::Right, 0.1f);
        player.Wait(0.15f);
        player.Reach(button + outwards() * 0.15f, Hand::Right, 0.1f);
        player.Wait(0.4f);
    }
};

TEST_F(Harbour, TheWorkshopWaitsForEachStepAndOpensTheWayToThePumphouse)
{
    Boot("Harbour");
    fuse = Find("Workshop/Fuse");
    struct Stage {
        std::string name;
        std::function<void()> take;
    };
    const Stage steps[] = {
        {"Tool pulled",
         [&] {
             Approach("Tool rack");
             player.Grab(At("Tool rack/Holder/Multi-tool"));
             player.Reach(player.handPose().position + outwards() * 0.3f);
         }},
        {"Tool holstered",
         [&] {
             player.Click(ControllerButton::Two);
             player.Release(ControllerButton::Grip);
         }},
        {"Switch thrown",
         [&] {
             Approach("Switch");
             const Transform& lever = Find("Workshop/Switch/Lever").transform();
             player.Grab(lever.TransformPoint({0, -0.17f, 0}));
             player.Turn(lever.position(), lever.right(), 110);
             player.LetGo();
             player.Reach(player.handPose().position + outwards() * 0.2f);
         }},
        {"Fuse fitted",
         [&] {
             Approach("Fuse box", 0.5f);
             FitFuse(-kUp);
             EXPECT_FALSE(Find<Interaction>("Workshop/Fuse box/Socket").isInteractionComplete()) << "upside down";
             EXPECT_TRUE(WaitsAt("Fuse fitted"));
             FitFuse(kUp);
         }},
        {"Target worked",
         [&] {
             player.Grab(fuse->transform().position());
             EXPECT_FALSE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "a fitted fuse stays in";
             player.Release(ControllerButton::Grip);
             Approach("Target", 0.9f);
             player.Click(ControllerButton::Two);
             player.Aim(At("Target"));
             player.Press(ControllerButton::Trigger);
             player.Wait(2.5f);
             player.Release(ControllerButton::Trigger);
             player.Click(ControllerButton::Two);
         }},
        {"Drawer opened",
         [&] {
             Approach("Cabinet", 0.8f);
             player.Grab(At("Cabinet/Drawer", {0, 0, -0.29f}));
             player.Reach(player.handPose().position + outwards() * 0.36f, Hand::Right, 0.6f);
             player.LetGo();
             player.Reach(player.handPose().position + outwards() * 0.1f + kUp * 0.3f);
             player.LookAt(At("Cabinet/Drawer/Contents"));
         }},
        {"Safe opened",
         [&] {
             player.LookAt(At("Safe/Door/Button"));
             for (int digit = 0; digit < 4; ++digit)
                 PressSafeButton();
         }},
    };
    for (const Stage& step : steps) {
        player.Wait(1);
        EXPECT_TRUE(WaitsAt(step.name)) << "before: " << step.name << " at " << script().time();
        step.take();
        player.Wait(1);
        EXPECT_FALSE(WaitsAt(step.name)) << "after: " << step.name << " at " << script().time();
    }
    EXPECT_TRUE(Find("Workshop/Doorway/Lamp/Lit").isActiveSelf());
    player.Wait(2);
    Approach("Doorway", 1.5f);
    ASSERT_TRUE(player.WalkTo(Horizontal(At("Doorway/Threshold")) + outwards() * 0.15f, 5));
    EXPECT_EQ(Arrival(), "Pumphouse/Start");
}

TEST_F(Harbour, TheWorkbenchCheckpointPutsTheToolOnTheBeltAndWaitsForTheSwitch)
{
    Boot("Harbour");
    Travel("Harbour", "Workbench");
    player.Wait(1);
    EXPECT_TRUE(WaitsAt("Switch thrown"));
    EXPECT_TRUE(Find("Workshop/Step lamps/2/Lit").isActiveSelf());
    EXPECT_FALSE(Find("Workshop/Step lamps/3/Lit").isActiveSelf());

    player.Click(ControllerButton::Two);
    const DRELK_InteractableObject* held = InteractGrab::Of(Hand::Right)->grabbedObject();
    ASSERT_TRUE(held);
    EXPECT_FALSE(Find("Workshop/Tool rack/Holder/Multi-tool").isActiveInHierarchy()) << "the rack is empty";
    EXPECT_NE(held, Find("Workshop/Tool rack/Holder/Multi-tool").GetComponent<DRELK_InteractableObject>());
}

TEST_F(Harbour, TheGuideRemindsAPlayerWhoIsStuckAtAStep)
{
    Boot("Harbour");
    const auto speaking = []() -> std::string {
        const auto* line = DialogueSystem::instance()->masterDialogue();
        return line && line->_currentBlock ? line->_currentBlock->_blockName : "";
    };
    player.Wait(50);
    EXPECT_TRUE(WaitsAt("Tool pulled"));
    EXPECT_EQ(speaking(), "") << "too soon";
    player.Wait(15);
    EXPECT_EQ(speaking(), "TakeTool1");
}

}
}
