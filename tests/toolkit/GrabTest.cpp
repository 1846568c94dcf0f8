/*
 * Covers the life of a held object: touching, grabbing, using, passing between hands, throwing and
 * snapping into a socket, along with policies, haptics and set-up switching. Most tests load one
 * scene with a cup on a table, a stone and a socket, and pass extra component settings for the
 * cup. They move the scripted hands and then check the cup's state, its place in the hierarchy and
 * the order of events in the journal. Looking the cup up as "Shelf/Cup" also proves that it has
 * gone back to its first parent.
 */
#include "engine/physics/RigidBody.h"
#include "support/ToolkitTest.h"
#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/DRELK_InteractUse.h"
#include "toolkit/grab/DRELK_PolicyList.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

#include <fmt/format.h>

namespace qel {
namespace {

using enum ControllerButton;

// Both points repeat positions from the scene text in StartWithCup and must be changed together
// with it.
constexpr Vec3 kOnTable(0, 1.05f, 0.6f);
constexpr Vec3 kSocket(0.4f, 1.3f, 0.5f);

class Grabbing : public ToolkitTest {
protected:
    /// A cup on a table, and a socket that takes only what is tagged for the toolbelt.
    void StartWithCup(const std::string& components = "")
    {
        // The table is a unit block centred at 0.5, so its top is at 1 and a prop of 0.1 rests at
        // 1.05. `components` is spliced into the cup's component map and so takes no trailing
        // comma. Of the two props only the cup has the tag that the socket's list includes. The
        // socket is turned by 30 degrees to make a snapped rotation tell.
        Start(R"({ "name": "Table", "template": "test/Block", "position": [0, 0.5, 0.9] },
            { "name": "Shelf", "children": [
              { "name": "Cup", "template": "test/Prop", "tag": "ToolbeltDockable", "position": [0, 1.05, 0.6], "components": {)" +
              components + R"(} }] },
            { "name": "Stone", "template": "test/Prop", "position": [-0.3, 1.05, 0.6] },
            { "name": "Socket", "position": [0.4, 1.3, 0.5], "rotation": [0, 30, 0], "components": {
                "SphereCollider": { "radius": 0.1, "trigger": true },
                "DRELK_PolicyList": { "operation": "Include", "identifiers": ["ToolbeltDockable"] },
                "DRELK_SnapDropZone": { "policy": ".", "highlightTemplate": "test/Prop" } } })");
        cup = Find<DRELK_InteractableObject>("Cup");
        socket = Find<DRELK_SnapDropZone>("Socket");
    }

    static DRELK_InteractableObject* HeldBy(Hand hand) { return InteractGrab::Of(hand)->grabbedObject(); }

    Ref<DRELK_InteractableObject> cup;
    Ref<DRELK_SnapDropZone> socket;
};

TEST_F(Grabbing, ACupIsPickedUpPassedOverAndPutBackAsItWas)
{
    StartWithCup();
    Watch(cup->began(InteractionType::NearTouch), "near");
    Watch(cup->began(InteractionType::Touch), "touch");
    Watch(cup->grabbed(), "grab");
    Watch(cup->ungrabbed(), "ungrab");

    player.Grab(kOnTable);
    EXPECT_THAT(TakeJournal(), ElementsAre("near", "touch", "grab"));
    player.Reach({0, 1.4f, 0.5f});
    EXPECT_THAT(PositionOf("Cup"), Near(Vec3(0, 1.4f, 0.5f), 0.005f));

    // The left hand takes the cup out of the right one, so the old grab ends before the new one
    // begins. The right hand's later release must then change nothing.
    player.Grab(PositionOf("Cup"), Hand::Left);
    EXPECT_THAT(TakeJournal(), ElementsAre("near", "touch", "ungrab", "grab"));
    player.LetGo(Hand::Right);
    EXPECT_EQ(cup, HeldBy(Hand::Left));

    player.LetGo(Hand::Left);
    player.Wait(1);
    // Let go at z = 0.5, which is still above the table, whose near edge is at 0.4.
    EXPECT_THAT(PositionOf("Shelf/Cup"), Near(Vec3(0, 1.05f, 0.5f), 0.02f));
}

class Attachments : public Grabbing, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(Each, Attachments, testing::Values("ChildOfHandGrabAttach", "TrackingGrabAttach"),
                         [](const auto& info) { return info.param; });

TEST_P(Attachments, KeepUpWithTheHandNeverPushThePlayerAndThrow)
{
    StartWithCup('"' + GetParam() + "\": {}");
    player.Grab(kOnTable);
    // Brings the cup close to the body and waits, to show that a held object does not shove the
    // player from the origin.
    player.Reach({0, 1.2f, 0.15f});
    player.Wait(0.3f);
    EXPECT_THAT(player.feet(), Near(Vec3(), 0.01f));

    // Walks backwards while the hand moves forward by 0.01 a frame, so that the cup has to follow
    // both movements. The tracked cup may trail by up to 0.035, the child of the hand by 0.005.
    ScriptedPlayer::driver().hands.left.stick = {0, -1};
    for (int frame = 0; frame < 30; ++frame) {
        ScriptedPlayer::driver().hands.right.pose.position.z += 0.01f;
        Step();
        ASSERT_THAT(PositionOf("Cup"),
                    Near(player.handPose().position, GetParam() == "TrackingGrabAttach" ? 0.035f : 0.005f));
    }
    player.PushStick({}, 0);
    // After a jump, one step must be enough to bring even the tracked cup back to the hand.
    player.TeleportTo({3, 0, -2});
    Step();
    EXPECT_THAT(PositionOf("Cup"), Near(player.handPose().position, 0.01f));

    player.Throw({1, 2, 4});
    EXPECT_THAT(Find<RigidBody>("Cup").velocity(), Near(Vec3(1, 2, 4), 0.05f));
}

TEST_F(Grabbing, ATrackedObjectIsStoppedByTheTableAndSlipsFromAHandThatGoesOn)
{
    StartWithCup(R"("TrackingGrabAttach": {})");
    player.Grab(kOnTable);
    // The hand goes 0.3 below the table top's cup position while the cup stays on the table, still
    // held. At 0.8 the gap is too wide and the grab ends, after which the body must have its
    // gravity back.
    player.Reach(kOnTable - kUp * 0.3f);
    EXPECT_TRUE(cup->isGrabbed());
    EXPECT_NEAR(PositionOf("Cup").y, 1.05f, 0.02f);
    player.Reach(kOnTable - kUp * 0.8f);
    EXPECT_FALSE(cup->isGrabbed());
    EXPECT_TRUE(Find<RigidBody>("Cup").usesGravity());
}

TEST_F(Grabbing, AUseLastsUntilBothOfItsButtonsAreUp)
{
    StartWithCup(R"("DRELK_InteractableObject": { "isUsable": true })");
    Find<DRELK_InteractUse>("Right/Hand").AddAlternateUseButton(ButtonAlias::ButtonOne);
    // The hand only touches the cup; using it needs no grab here.
    player.Reach(kOnTable);
    player.Press(Trigger);
    player.Press(One);
    player.Release(Trigger);
    EXPECT_TRUE(cup->isUsed());
    player.Release(One);
    EXPECT_FALSE(cup->isUsed());

    // With holding switched off, one click starts the use and the next one ends it.
    cup->holdButtonToUse = false;
    player.Click(Trigger);
    EXPECT_TRUE(cup->isUsed());
    player.Click(Trigger);
    EXPECT_FALSE(cup->isUsed());
}

TEST_F(Grabbing, AFullHandTouchesOtherThingsOnlyIfAllowed)
{
    StartWithCup();
    auto& touch = Find<DRELK_InteractTouch>("Right/Hand");
    player.Grab(kOnTable + kRight * 0.09f + kUp * 0.06f);
    for (const bool allowed : {false, true}) {
        touch.setAllowTouchWhenGrabbing(allowed);
        // Rises clear before coming down on the stone, so that both passes approach it afresh.
        // While other touches are not allowed, the hand goes on reporting the cup it holds.
        player.Reach({-0.3f, 1.5f, 0.6f});
        player.Reach(PositionOf("Stone") + kUp * 0.08f);
        EXPECT_EQ(touch.touchedObject()->name(), allowed ? "Stone" : "Cup");
        EXPECT_EQ(cup, HeldBy(Hand::Right));
    }
}

TEST_F(Grabbing, ASocketTakesWhatFitsAndGivesItBack)
{
    StartWithCup();
    Watch(socket->ObjectSnappingToDropZone, "snapping");
    Watch(socket->ObjectSnappedToDropZone, "snapped");
    Watch(socket->ObjectUnsnappedFromDropZone, "unsnapped");
    const auto isGhostShown = [&] { return Find("HighlightObject").isActiveInHierarchy(); };
    EXPECT_EQ(socket->object().tag(), "SDZ");

    player.Grab(PositionOf("Stone"));
    // The stone lacks the tag, so no ghost appears and letting go of it raises no event.
    player.Reach(kSocket);
    EXPECT_FALSE(isGhostShown());
    player.LetGo();
    player.Grab(kOnTable);
    // Off centre but still within the trigger's radius of 0.1, so the snap has 0.08 to make up.
    player.Reach(kSocket + kUp * 0.08f);
    EXPECT_TRUE(isGhostShown());
    // The ghost is made from the prop template, which has a body; a ghost with one could fall or
    // push things.
    EXPECT_EQ(Find("HighlightObject").GetComponent<RigidBody>(), nullptr);

    player.LetGo();
    // Snapping takes time: the first event comes on release, the second only once the cup has
    // arrived.
    EXPECT_THAT(TakeJournal(), ElementsAre("snapping"));
    player.Wait(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("snapped"));
    EXPECT_THAT(PositionOf("Cup"), Near(kSocket));
    EXPECT_THAT(cup->transform().rotation(), Near(Euler(0, 30, 0)));
    EXPECT_FALSE(isGhostShown());

    // Straight back in, without having left the trigger, and then out for good.
    player.Grab(kSocket);
    player.LetGo();
    player.Wait(0.5f);
    player.Grab(kSocket);
    player.Reach(kOnTable + kUp * 0.3f);
    player.LetGo();
    player.Wait(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("unsnapped", "snapping", "snapped", "unsnapped"));
    EXPECT_NEAR(PositionOf("Shelf/Cup").y, 1.05f, 0.02f);
}

TEST_F(Grabbing, AToolIsOnlyLetGoOverAZoneThatAcceptsIt)
{
    StartWithCup(R"("DRELK_InteractableObject": { "validDrop": "OnlyInZone" })");
    player.Grab(kOnTable);
    // Letting go away from a zone leaves the cup in the hand, although the grip is now up. Each
    // later attempt to drop it therefore needs a full click.
    player.LetGo();
    socket->acceptObjects = false;
    player.Reach(kSocket);
    player.Click(Grip);
    // Even a forced snap is refused while the socket accepts nothing.
    socket->ForceSnap(cup->object());
    EXPECT_TRUE(cup->isGrabbed());

    // Lost tracking ends the grab in spite of the drop rule.
    ScriptedPlayer::driver().hands.right.isTracked = false;
    Step();
    EXPECT_FALSE(cup->isGrabbed());
    ScriptedPlayer::driver().hands.right.isTracked = true;
    Step(3);
    EXPECT_TRUE(cup->isGrabbed()) << "the hand picks it up again";

    socket->acceptObjects = true;
    player.Click(Grip);
    player.Wait(0.5f);
    EXPECT_EQ(cup, socket->snappedObject());
}

TEST_F(Grabbing, NothingIsLeftHeldOrDanglingWhateverGoesAwayWhenever)
{
    // Each mishap looks its objects up when it runs, as the scene is loaded anew for each pass.
    const std::pair<std::string, std::function<void()>> mishaps[] = {
        {"cup off", [&] { Find("Cup").SetActive(false); }},
        {"cup destroyed", [&] { Find("Cup").Destroy(); }},
        {"its component destroyed", [&] { cup->Destroy(); }},
        {"hand off", [&] { Find("Right/Hand").SetActive(false); }},
        {"hand destroyed", [&] { Find("Right/Hand").Destroy(); }},
        {"controller destroyed", [&] { Find("Right").Destroy(); }},
        {"tracking lost", [] { ScriptedPlayer::driver().hands.right.isTracked = false; }},
        {"level unloaded", [&] { Scenes::Get().Unload(*Find("Table").scene()); }},
        {"socket off", [&] { Find("Socket").SetActive(false); }},
        {"socket destroyed", [&] { Find("Socket").Destroy(); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        for (const std::string moment : {"touch", "grab", "snap"}) {
            // Until something is being snapped, the socket has no part in what happens.
            if (name.starts_with("socket") && moment != "snap")
                continue;
            SCOPED_TRACE(fmt::format("{} in mid-{}", name, moment));
            Quit();
            StartWithCup(R"("DRELK_InteractableObject": { "isUsable": true })");
            // Counts interactions begun but not yet ended. It must be back at zero after the
            // mishap, even if the cup itself is gone.
            int open = 0;
            for (const InteractionType interaction :
                 {InteractionType::Touch, InteractionType::Grab, InteractionType::Use}) {
                cup->began(interaction).Add([&] { ++open; });
                cup->ended(interaction).Add([&] { --open; });
            }
            // Taken beforehand, because the cup can't be looked up by name once a mishap has
            // removed it.
            const Ref<RigidBody> body = Find<RigidBody>("Cup");

            player.Reach(kOnTable);
            // Use works by touch alone, so a use is already open at the "touch" moment too.
            player.Press(Trigger);
            if (moment != "touch")
                player.Press(Grip);
            if (moment == "snap") {
                player.Reach(kSocket);
                // There is no wait after this, so the mishap strikes while the cup is still on its
                // way into the socket.
                player.LetGo();
            }
            mishap();
            StepSeconds(0.6f);

            EXPECT_EQ(open, 0);
            // Cup and socket must agree on whether they are joined. If they are not, a surviving
            // socket is free, and a surviving body is moved by physics again and back under the
            // shelf.
            const bool isSnapped = cup && cup->isInZone();
            EXPECT_EQ(isSnapped, socket && socket->snappedObject());
            EXPECT_TRUE(isSnapped || !socket || socket->isFree());
            EXPECT_TRUE(isSnapped || !body || (!body->isKinematic() && body->object().parent()->name() == "Shelf"));
            // Must come before `open` goes out of scope, since the listeners added above hold a
            // reference to it.
            Quit();
        }
    }
}

TEST_F(Grabbing, APolicyMatchesOnlyWhatPassesEveryCheck)
{
    Load(R"({ "name": "List", "components": { "DRELK_PolicyList": {
                "checkTypes": ["Tag", "PolicyName"], "identifiers": ["SDZ"], "policyNames": [{ "name": "Fuse" }] } } },
            { "name": "Tagged", "tag": "SDZ" })");
    auto& list = Find<DRELK_PolicyList>();
    Object& tagged = Find("Tagged");
    // Check tells whether the object is turned away. By default the list turns away what matches,
    // but the tag alone is not enough while the policy name is missing. Once "Fuse" is among its
    // names the object matches and is refused; under Include the same match lets it in.
    EXPECT_FALSE(DRELK_PolicyList::Check(tagged, &list));
    PolicyName::CreatePolicyComponent(tagged, {"Key", "Fuse"});
    EXPECT_TRUE(DRELK_PolicyList::Check(tagged, &list));
    list.operation = DRELK_PolicyList::Operation::Include;
    EXPECT_FALSE(DRELK_PolicyList::Check(tagged, &list));
}

TEST_F(Grabbing, AGrabShakesThatHandForAsLongAsAsked)
{
    StartWithCup(R"("InteractHaptics": { "strengthOnGrab": 0.7, "durationOnGrab": 0.25, "intervalOnGrab": 0.1 })");
    player.Reach(kOnTable, Hand::Left);
    // Empties the record, so that pulses from before the grab are not counted.
    ScriptedPlayer::driver().TakePulses();
    player.Press(Grip, Hand::Left);
    player.Wait(1);
    const auto tick = testing::AllOf(testing::Field(&ScriptedDriver::Pulse::hand, Hand::Left),
                                     testing::Field(&ScriptedDriver::Pulse::strength, 0.7f));
    // At intervals of 0.1, a duration of 0.25 has room for three pulses: at 0, 0.1 and 0.2
    // seconds.
    EXPECT_THAT(ScriptedPlayer::driver().TakePulses(), ElementsAre(tick, tick, tick));
}

TEST_F(Grabbing, RegisteredComponentsFollowTheSetUp)
{
    Load(R"({ "name": "Bridge", "components": { "SDK_PlayStationVRInput": {} } })");
    auto& bridge = Find<SDK_PlayStationVRInput>();
    // Registered before there is a rig, so the bridge is switched off until StartWithCup loads
    // one.
    PlayerRig::SwitchWithSetup(bridge);
    EXPECT_FALSE(bridge.isEnabled());
    StartWithCup();
    EXPECT_TRUE(bridge.isEnabled());
    EXPECT_EQ(PlayerRig::controllerType(), ControllerType::TouchOnStandalone);

    Watch(bridge.hardwareChanged, "changed");
    bridge.setControllerType(SDK_PlayStationVRInput::Controller::Move);
    // Setting the same controller again raises no second event.
    bridge.setControllerType(SDK_PlayStationVRInput::Controller::Move);
    EXPECT_THAT(TakeJournal(), ElementsAre("changed"));

    Find<PlayerRig>().setEnabled(false);
    Step();
    EXPECT_FALSE(bridge.isEnabled());
}

}
}
