/*
 * Tests how tools go into the two slots of the toolbelt and come out again: by the holster button,
 * by the grip over a slot, by themselves after a drop, and by direct calls to the inventory. The
 * fixture lays out a belt, two tools and a stone that the belt must refuse, and its helpers tell
 * what each slot holds. A tool stays in the hand after the grip is let go, and most tests rely on
 * that.
 */
#include "HandlingTest.h"
#include "engine/data/Assets.h"
#include "game/interaction/Interaction.h"
#include "game/interaction/snap/VaskSnapDropZone.h"
#include "game/interaction/toolbelt/HolsterInventory.h"

namespace qel {
namespace {

class Toolbelt : public HandlingTest {
protected:
    void SetUp() override
    {
        Write("test/Tool", R"({ "type": "Template", "template": "test/Floater", "tag": "ToolbeltDockable",
            "components": { "HolsterableObject": {}, "AutoHolster": {}, "HolsterInteraction": {} } })");
        // "Probe" and "Torch" come from the tool template. "Stone" has neither its tag nor its
        // holster components, so it serves as the thing that does not belong in the belt.
        Start(R"({ "name": "Belt", "template": "common/player/toolbelt/Toolbelt" },
            { "name": "Probe", "template": "test/Tool" },
            { "name": "Torch", "template": "test/Tool", "position": [-0.4, 1.2, 0.6] },
            { "name": "Stone", "template": "test/Floater", "position": [0.4, 1.2, 0.6] })");
    }

    void Take(std::string_view name, Hand hand = Hand::Right)
    {
        player.Grab(PositionOf(name), hand);
        player.LetGo(hand);
    }

    // Gives an empty string for an empty slot, so that a slot can be compared with a name in
    // either case.
    std::string In(std::string_view slot)
    {
        const DRELK_InteractableObject* item = Find<VaskSnapDropZone>(slot).snappedObject();
        return item ? item->name() : "";
    }

    void PressHolster() { player.Click(ControllerButton::One); }
};

TEST_F(Toolbelt, TheButtonPutsAwayTheLeftItemFirstAndTakesOutByTurns)
{
    Take("Probe");
    Take("Torch", Hand::Left);
    // Both hands are full, so the first press empties the left one and the second the right one.
    PressHolster();
    EXPECT_EQ(In("Left slot"), "Torch");
    EXPECT_EQ(Held(), "Probe");
    PressHolster();
    EXPECT_EQ(In("Right slot"), "Probe");

    // With both slots filled and the hands empty, presses take out and put away by turns, and the
    // slot changes each time: right, left, then right again.
    for (const char* expected : {"Probe", "Torch", "Probe"}) {
        PressHolster();
        EXPECT_EQ(Held(), expected);
        PressHolster();
        EXPECT_EQ(Held(), "");
    }
}

TEST_F(Toolbelt, AnItemLeavesTheHandOnlyOverASlotWhichTakesNothingElse)
{
    auto& holstering = Find<Interaction>("Probe");
    Watch(holstering.onInteractionComplete, "in");
    Watch(holstering.onInteractionUncomplete, "out");

    player.Grab(PositionOf("Stone"));
    player.Reach(PositionOf("Right slot"));
    player.LetGo();
    EXPECT_EQ(In("Right slot"), "");
    // Clears the slot of the refused stone, so that the steps below meet the tool alone.
    Find("Stone").Destroy();

    Take("Probe");
    // Away from a slot, a click of the grip leaves the tool in the hand. The same click over the
    // slot puts it in, and one more takes it out.
    player.Click(ControllerButton::Grip);
    EXPECT_EQ(Held(), "Probe");
    player.Reach(PositionOf("Right slot"));
    EXPECT_TRUE(Find("Right slot/HighlightContainer/HighlightObject").isActiveInHierarchy());
    player.Click(ControllerButton::Grip);
    Step(5);
    EXPECT_EQ(In("Right slot"), "Probe");

    player.Click(ControllerButton::Grip);
    Step(5);
    EXPECT_EQ(Held(), "Probe");
    EXPECT_THAT(TakeJournal(), ElementsAre("in", "out"));
}

TEST_F(Toolbelt, ADroppedToolReturnsIfItHasBeenInTheBelt)
{
    // This tool has not been in the belt yet, so after a drop it stays where it fell.
    Take("Probe");
    InteractGrab::Of(Hand::Right)->ForceRelease();
    StepSeconds(1);
    EXPECT_EQ(In("Right slot"), "");

    Take("Probe");
    // In and out again: one visit to the belt is what makes the next drop bring the tool back.
    PressHolster();
    PressHolster();
    player.Reach(kAhead + kUp * 0.5f);
    InteractGrab::Of(Hand::Right)->ForceRelease();
    // The return comes about half a second after the drop, so the checks stand at 0.45 and 0.55
    // seconds.
    StepSeconds(0.45f);
    EXPECT_EQ(In("Right slot"), "");
    StepSeconds(0.1f);
    EXPECT_EQ(In("Right slot"), "Probe");
    EXPECT_THAT(PositionOf("Probe"), Near(PositionOf("Right slot")));
}

TEST_F(Toolbelt, GrabbingForSomethingElsePutsTheToolAway)
{
    Take("Probe");
    player.Grab(PositionOf("Stone"));
    StepSeconds(0.2f);
    EXPECT_EQ(In("Right slot"), "Probe");
    EXPECT_EQ(Held(), "Stone");

    player.LetGo();
    player.Reach(kAhead);
    PressHolster();
    player.Reach(PositionOf("Stone"));
    // A click lets go of the grip at once, so the tool is put away but the stone does not stay in
    // the hand.
    player.Click(ControllerButton::Grip);
    StepSeconds(0.2f);
    EXPECT_EQ(In("Right slot"), "Probe");
    EXPECT_EQ(Held(), "");
}

TEST_F(Toolbelt, PutsNothingAwayWhileTheLeftHandIsMissing)
{
    // Without the left hand's grab the exchange does not happen at all: the tool stays in the
    // right hand and the stone is not taken.
    InteractGrab::Of(Hand::Left)->Destroy();
    Take("Probe");
    player.Grab(PositionOf("Stone"));
    StepSeconds(0.2f);
    EXPECT_EQ(In("Right slot"), "");
    EXPECT_EQ(Held(), "Probe");
}

TEST_F(Toolbelt, CanBeEmptiedAndRefilledInOneFrame)
{
    using enum HolsterInventory::HolsterSide;
    HolsterInventory& belt = *HolsterInventory::instance();
    const Ref<Object> probe = Find("Probe"), torch = Find("Torch");
    belt.HolsterObject(torch->transform(), Left);
    Take("Probe");
    // One tool now sits in a slot and the other is held over the free one, so the reset has to
    // deal with both cases.
    player.Reach(PositionOf("Right slot"));

    belt.Reset();
    const TemplatePtr tool = Assets::Load<Template>("test/Tool");
    // No frame passes after the reset, so both slots must be free at once. The third tool, which
    // would take any slot, finds none and is reported.
    for (const auto side : {Right, Left, Any})
        belt.HolsterObject(Instantiate(tool).transform(), side);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("because there are no slots left!")));
    Step();
    EXPECT_FALSE(probe || torch);
    EXPECT_EQ(In("Left slot"), "Tool(Clone)");
    EXPECT_EQ(In("Right slot"), "Tool(Clone)");
}

}
}
