/*
 * Drives the multi-tool through a scripted player and checks which events its target raises, in
 * which order, and what the tool itself shows. The fixture boots a bench with a tool and a mark,
 * subscribes to the mark's four events and has the player grab and aim. Each event adds a word to
 * one shared journal, which a test empties as it reads it, so a later expectation covers just what
 * happened since the last reading.
 */
#include "engine/data/Template.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/interaction/multitool/KyrelProbexAnimation.h"
#include "game/interaction/multitool/KyrelProbexHandler.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "support/GameTest.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {
namespace {

// This repeats the position of Mark in the bundle text below; if one moves without the other, the
// player aims past the mark.
constexpr Vec3 kTarget(0, 1.3f, 2);

/// Keeps the tool on it for as long as it is told to.
class StickyTarget final : public KyrelProbexInteraction {
public:
    // While sticks is true a release of the trigger cannot end the interaction, which lets a test
    // hold the tool in the state between release and stop.
    bool canStopInteractingNow() const override { return !sticks; }

    bool sticks = true;
    int updates = 0;

private:
    void OnProbexUpdate() override { ++updates; }
};

class MultiTool : public GameTest {
protected:
    /// The player holds the tool, and aims it at a target with these components.
    void StartWith(const std::string& components)
    {
        // The type is registered before the bundle boots, because one test names StickyTarget as a
        // component in the bundle's JSON.
        Register<StickyTarget>();
        ShipBundle("Bench", R"(
            { "name": "Tool", "template": "common/multitool/MultiTool", "position": [0.2, 1.2, 0.4], "components": { "RigidBody": { "kinematic": true } } },
            { "name": "Mark", "template": "common/multitool/Target", "position": [0, 1.3, 2], "components": {)" +
                                components + "} }");
        Boot("Bench");
        // Every word ends in a space, so the journal is one string that fixes the order and the
        // number of events, as in "start complete stop ".
        target().onInteractionComplete.Add([this] { _journal += "complete "; });
        target().onInteractionUncomplete.Add([this] { _journal += "uncomplete "; });
        target().onInteractionProgressStart.Add([this] { _journal += "start "; });
        target().onInteractionProgressStop.Add([this] { _journal += "stop "; });
        player.Grab({0.2f, 1.2f, 0.4f});
        player.Aim(kTarget);
    }

    // One full use of the tool. The two steps after the release give the stop time to reach the
    // journal before the caller reads it.
    void Work(float seconds)
    {
        player.Press(ControllerButton::Trigger);
        player.Wait(seconds);
        player.Release(ControllerButton::Trigger);
        Step(2);
    }

    // The lookup goes by the base type, so it finds the template's own interaction as well as a
    // StickyTarget put in its place.
    KyrelProbexInteraction& target() { return Find<KyrelProbexInteraction>("Mark"); }
    std::string TakeJournal() { return std::exchange(_journal, {}); }

    // An empty name means that nothing plays, whatever timeline the director still holds.
    std::string PlayingAnimation()
    {
        const auto& director = Find<PlayableDirector>("Tool");
        return director.isPlaying() ? director.timeline()->name() : "";
    }

    void TearDown() override { Quit(); }

private:
    std::string _journal;
};

TEST_F(MultiTool, AOneShotTargetWorksOnce)
{
    StartWith("");
    // 1.8 s falls short of completion and 2.5 s reaches it. The second long use adds no word at
    // all, not even a start, because the target is spent.
    Work(1.8f);
    EXPECT_EQ(TakeJournal(), "start stop ");
    Work(2.5f);
    Work(2.5f);
    EXPECT_EQ(TakeJournal(), "start complete stop ");

    // Reset raises its event at once, without a step in between, while the mark's collider is
    // still off afterwards.
    target().Reset();
    EXPECT_EQ(TakeJournal(), "uncomplete ");
    EXPECT_FALSE(Find<Collider>("Mark").isEnabled());
}

TEST_F(MultiTool, ItsBeamIsThickEnoughThatANearMissStillCounts)
{
    StartWith("");
    player.Aim(kTarget + kRight * 0.17f);  // past the edge of the mark, by less than the beam's radius
    Work(0.5f);
    EXPECT_EQ(TakeJournal(), "start stop ");
    // 0.17 to the side still counts and 0.25 does not, so the reach of the beam beyond the mark
    // ends between the two.
    player.Aim(kTarget + kRight * 0.25f);
    Work(0.5f);
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(MultiTool, ARepeatedTargetIsCompleteUntilTheUseEnds)
{
    StartWith(R"("GenericKyrelProbexInteraction": { "_mode": "Repeated" })");
    // The stop comes before the uncomplete: completion lasts through the use and is withdrawn as
    // it ends. The second use is too short to complete, so it leaves just a start and a stop.
    Work(5);
    Work(1);
    EXPECT_EQ(TakeJournal(), "start complete stop uncomplete start stop ");
}

TEST_F(MultiTool, AToggleFlipsOnceForEachUse)
{
    StartWith(R"("GenericKyrelProbexInteraction": { "_mode": "Toggle", "_uncompleteOnDisable": true })");
    // Five seconds would be room for two completions of at most 2.5 s, yet one press flips the
    // target once. It takes a second press to flip it back.
    Work(5);
    Work(3);
    EXPECT_EQ(TakeJournal(), "start complete stop start uncomplete stop ");

    player.Press(ControllerButton::Trigger);
    player.Wait(3);
    // The trigger is still down here, so the uncomplete comes from disabling the mark, as
    // _uncompleteOnDisable asks, and not from a release. No stop is recorded.
    Find("Mark").SetActive(false);
    EXPECT_EQ(TakeJournal(), "start complete uncomplete ");
}

TEST_F(MultiTool, ABareHandStartsNothing)
{
    StartWith("");
    // The mark is brought to the empty left hand, so that distance cannot be the reason why
    // nothing starts; 3 s would be enough to complete it.
    Find("Mark").transform().setPosition({-0.4f, 1.2f, 0.4f});
    player.Reach({-0.4f, 1.2f, 0.4f}, Hand::Left);
    player.Press(ControllerButton::Trigger, Hand::Left);
    player.Wait(3);
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(MultiTool, AStopWaitsUntilTheTargetAllowsIt)
{
    // The null takes the template's own interaction off the mark, which leaves StickyTarget as the
    // one that target() finds.
    StartWith(R"("GenericKyrelProbexInteraction": null, "StickyTarget": {})");
    auto& sticky = Find<StickyTarget>();
    Work(0.5f);
    EXPECT_EQ(TakeJournal(), "start ");

    sticky.sticks = false;
    // The count starts again from here. Of the three steps that follow just one updates the
    // target, so the stop takes effect with the first and the updates end with it.
    sticky.updates = 0;
    Step(3);
    EXPECT_EQ(TakeJournal(), "stop ");
    EXPECT_EQ(sticky.updates, 1);
}

TEST_F(MultiTool, ItMovesWhileItsButtonIsDownInTheMannerOfItsTarget)
{
    StartWith(R"("GenericKyrelProbexInteraction": { "_kyrelProbexMode": "Hacking" })");
    const Transform& ring = Find("Focus ring").transform();
    const Pose rest = ring.localPose();

    // Aimed at nothing, the tool plays its own Measuring; once the mark is in its sights it
    // changes to the mode of the target, with the trigger held throughout.
    player.Aim({3, 1, 2});
    player.Press(ControllerButton::Trigger);
    player.Wait(0.3f);
    EXPECT_EQ(PlayingAnimation(), "Measuring");
    player.Aim(kTarget);
    player.Wait(0.4f);
    EXPECT_EQ(PlayingAnimation(), "Hacking");
    EXPECT_NE(ring.localPose(), rest);
    EXPECT_TRUE(Find<AudioSource>("Works").isPlaying());

    player.Release(ControllerButton::Trigger);
    // No step follows the release, so the animation, the ring's pose and the Works object must all
    // be put back within the release itself.
    EXPECT_EQ(PlayingAnimation(), "");
    EXPECT_EQ(ring.localPose(), rest);
    EXPECT_FALSE(Find("Works").isActiveSelf());

    Instantiate(Find("Tool")).GetComponent<KyrelProbexAnimation>()->OnPress();
    EXPECT_FALSE(Find<PlayableDirector>("Tool(Clone)").isPlaying()) << "no hand holds that one";
}

TEST_F(MultiTool, DroppedItReturnsToTheBeltWithoutItsPointer)
{
    StartWith("");
    Object& tool = Find("Tool");
    if (!HolsterInventory::instance())
        Load(R"({ "template": "common/player/toolbelt/Toolbelt" })");
    Step(2);
    HolsterInventory& belt = *HolsterInventory::instance();
    // The first call puts the held tool into the belt and the second, below, takes it out again.
    belt.PerformHolster();
    player.Wait(0.5f);
    ASSERT_TRUE(belt.IsObjectHolstered(tool));

    belt.PerformHolster();
    player.Press(ControllerButton::Trigger);
    player.Wait(0.5f);
    // The trigger is never released: the tool is torn from the hand in mid-use, and that alone has
    // to stop the target, end the animation, remove the handler and bring the tool back to the
    // belt.
    tool.GetComponent<DRELK_InteractableObject>()->ForceStopInteracting();
    player.Wait(1);
    EXPECT_EQ(TakeJournal(), "start stop ");
    EXPECT_TRUE(belt.IsObjectHolstered(tool));
    EXPECT_EQ(PlayingAnimation(), "");
    EXPECT_EQ(FindComponent<KyrelProbexHandler>(), nullptr);
}

TEST_F(MultiTool, ItsModelFollowsTheSetting)
{
    StartWith("");
    // Any value but 0 shows Level, as 7 and -1 do. The closing 0 shows that the change can be
    // undone, sound source included.
    for (const auto& [setting, shown] : {std::pair(0, 0), {1, 1}, {7, 1}, {-1, 1}, {0, 0}}) {
        GlobalsManager::FindSaveManager()->SetSettingsOption("KyrelVersion", setting, true);
        Step();
        EXPECT_EQ(Find("Tool/Transit").isActiveSelf(), shown == 0);
        EXPECT_EQ(Find("Tool/Level").isActiveSelf(), shown == 1);
        EXPECT_EQ(Find<AudioSource>("Works").isEnabled(), shown == 0);
    }
}

}
}
