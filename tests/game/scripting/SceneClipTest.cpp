/*
 * Tests the clips that act on objects in a scene or wait for them: interactions, gaze, flights,
 * grabs, collisions, activation, animation, particles and forces. Play writes a timeline and a
 * director with the objects as its children, and the test then acts as the player or raises events
 * itself. Most waits are judged by the director's time. A clip that gets what it waits for jumps
 * to the label at 15 s, which plain playing does not reach in these short tests, so a time below
 * 15 means "not yet".
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/interaction/multitool/KyrelProbexInteraction.h"
#include "game/scripting/TimelineHelper.h"
#include "game/scripting/contact/CollisionEvent.h"
#include "support/ToolkitTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

/// Plays a timeline beside the player. Its clips reach the objects below the director as "./Name".
class SceneClips : public ToolkitTest {
protected:
    SceneClips()
    {
        // The ball is kinematic, so it stays where a test puts it and neither falls nor gets
        // knocked away.
        Write("test/Hand", R"({ "type": "Template", "components": {
            "ControllerEvents": {}, "DRELK_InteractTouch": {}, "VaskInteractGrab": {}, "StickControl": {} } })");
        Write("test/Target", R"({ "type": "Template", "components": {
            "DRELK_InteractableObject": {}, "GenericKyrelProbexInteraction": {} } })");
        Write(
            "test/Ball",
            R"({ "type": "Template", "components": { "RigidBody": { "kinematic": true }, "SphereCollider": { "radius": 0.05 } } })");
    }

    /// The label "Marks/Done" is at 15 s. It has played for 0.3 s on return.
    PlayableDirector& Play(const std::string& clips, const std::string& objects, const std::string& components = "")
    {
        // The label has a track of its own, and a jump names it as track and clip, "Marks/Done".
        // The clips under test go into "Script", where those without a start follow one another.
        Write("Timeline", R"({ "type": "TimelineAsset", "duration": 30, "tracks": [
            { "type": "FlowControlTrack", "name": "Marks", "clips": [{ "type": "TimeLabelAsset", "_name": "Done", "start": 15 }] },
            { "type": "FlowControlTrack", "name": "Script", "clips": [)" +
                              clips + "] }] }");
        // The extra components are pasted directly in front of the director's own entry, so a text
        // that is not empty must end with a comma. The objects become children, which is what lets
        // "./A" find them.
        Start(R"({ "name": "Director", "children": [)" + objects + R"(], "components": { )" + components +
              R"("PlayableDirector": { "timeline": "Timeline", "playOnEnable": true } } })");
        return Find<PlayableDirector>("Director");
    }

    KyrelProbexInteraction& Target(std::string_view name) { return Find<KyrelProbexInteraction>(name); }

    // A complete JSON object, to be placed after a key such as "_onComplete". The caller still has
    // to close the clip behind it.
    const std::string kJump = R"({ "_jumpTarget": { "_targetPointName": "Marks/Done" } })";
    const std::string kTargets =
        R"({ "name": "A", "template": "test/Target" }, { "name": "B", "template": "test/Target" })";
};

TEST_F(SceneClips, ATimelineWaitsForAllItsInteractionsAndThenForOneToBeUndone)
{
    // The first trigger lists A twice, the director itself, which has no interaction, and an empty
    // entry. None of these may hold it up once A and B are done.
    PlayableDirector& director = Play(R"(
        { "type": "InteractionTriggerAsset", "_requireAllInteractions": true, "_pauseUntilInteractionsComplete": true,
          "_interaction": [{ "_object": "./A" }, { "_object": "./B" }, { "_object": "./A" }, { "_object": "." }, {}] },
        { "type": "InteractionTriggerAsset", "_triggerState": "Uncomplete", "_pauseUntilInteractionsComplete": true,
          "_interaction": [{ "_object": "./A" }, { "_object": "./B" }], "_onComplete": )" +
                                          kJump + "}",
                                      kTargets);
    Target("A").CompleteProbexInteraction();
    StepSeconds(2);
    // Exactly 0 although over two seconds have passed, because the trigger pauses the timeline at
    // its start and B is still open.
    EXPECT_EQ(director.time(), 0);

    Target("B").CompleteProbexInteraction();
    // Three seconds pass but the time stops near 1: the first clip runs out, and the second one
    // pauses until something is undone.
    StepSeconds(3);
    EXPECT_TRUE(director.isPaused());
    EXPECT_NEAR(director.time(), 1, 0.05);

    // The second trigger does not ask for all, so undoing B alone is enough. The jump happens
    // within the call, with no frame in between.
    Target("B").UncompleteProbexInteraction();
    EXPECT_EQ(director.time(), 15);
    StepSeconds(1);
    // Undoing A as well must not jump again. One second after the first jump the time is about 16,
    // and a second jump would have set it back to 15.
    Target("A").UncompleteProbexInteraction();
    EXPECT_GT(director.time(), 15.9);

    // Stopping the director must take the clips' handlers off the interactions, or a later
    // completion would still reach them.
    director.Stop();
    EXPECT_FALSE(Target("A").onInteractionComplete.hasHandlers());
}

TEST_F(SceneClips, AnInteractionThatWasForcedEarlierDoesNotHoldATriggerUp)
{
    // A is completed by the first clip, before the trigger begins and can hear of it. The trigger
    // must therefore look at the state on entry and not just wait for the event.
    PlayableDirector& director = Play(R"(
        { "type": "ForceInteractionAsset", "_interaction": "./A" },
        { "type": "InteractionTriggerAsset", "_pauseUntilInteractionsComplete": true, "_interaction": [{ "_object": "./A" }] },
        { "type": "ForceInteractionAsset", "_interaction": "./A", "_action": "ForceUncomplete" })",
                                      kTargets);
    EXPECT_TRUE(Target("A").isInteractionComplete());
    StepSeconds(2);
    // 0.3 s from Play and 2 s here make about 2.3, so no time was lost to a pause. The third clip
    // has begun by then and has undone A.
    EXPECT_GT(director.time(), 2.2);
    EXPECT_FALSE(Target("A").isInteractionComplete());
}

TEST_F(SceneClips, ATimelineRunsOnlyWhileAnInteractionProgresses)
{
    PlayableDirector& director = Play(R"(
        { "type": "InteractionTriggerAsset", "duration": 5, "_interaction": [{ "_object": "./A" }],
          "_pauseUntilInteractionsComplete": true, "_resumeOnProgressStart": true, "_pauseOnProgressEnd": true })",
                                      kTargets);
    // The progress events are raised by hand, so the interaction itself never completes. Of the
    // 2.3 s or so that pass, only the second between start and stop counts.
    Target("A").onInteractionProgressStart.Raise(nullptr, Target("A"));
    StepSeconds(1);
    Target("A").onInteractionProgressStop.Raise(nullptr, Target("A"));
    StepSeconds(1);
    EXPECT_NEAR(director.time(), 1, 0.05);
}

TEST_F(SceneClips, ProgressJumpsOnlyWhileTheClipIsCurrent)
{
    // The clip covers 0 to 5 s. Both events jump to 15, which is outside it, so the first jump
    // also ends the clip's interest in the second event.
    PlayableDirector& director = Play(R"(
        { "type": "InteractionTriggerAsset", "duration": 5, "_interaction": [{ "_object": "./A" }],
          "_onProgressStart": )" + kJump + R"(, "_onProgressEnd": )" +
                                          kJump + R"(, "_pauseOnProgressEnd": true })",
                                      kTargets);
    KyrelProbexInteraction& target = Target("A");
    target.onInteractionProgressStart.Raise(nullptr, target);
    EXPECT_EQ(director.time(), 15);
    StepSeconds(0.5f);
    target.onInteractionProgressStop.Raise(nullptr, target);
    // Half a second after the jump the time is about 15.5. Had the stop event still been heard, it
    // would have set the time back to 15 and paused there.
    EXPECT_GT(director.time(), 15.4);
    EXPECT_FALSE(director.isPaused());

    director.setTime(1);
    // This frame lets the clip be entered again after the time was set by hand; only then is the
    // event raised.
    Step();
    target.onInteractionProgressStop.Raise(nullptr, target);
    EXPECT_EQ(director.time(), 15);
    StepSeconds(0.5f);
    // Inside the clip one event does both: it jumps to 15 and pauses, so half a second later the
    // time is still exactly 15.
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(director.time(), 15);
}

TEST_F(SceneClips, LookingAwayStartsTheDwellAgain)
{
    // The sign is 3 m away to the side, within the sight distance of 5.
    PlayableDirector& director = Play(R"({ "type": "LookAtTriggerAsset", "duration": 10, "_target": "./Sign",
        "_sightDistance": 5, "_lookMinimumTime": 2, "_onComplete": )" +
                                          kJump + "}",
                                      R"({ "name": "Sign", "template": "test/Block", "position": [3, 1.5, 0] })");
    // Two glances of 1.2 s add up to 2.4 s, more than the 2 s asked for. If the dwell were summed
    // up and not begun anew, the jump would come here.
    for (int glance = 0; glance < 2; ++glance) {
        player.LookAt(PositionOf("Sign"));
        StepSeconds(1.2f);
        player.LookAt({0, 1.5f, 3});
    }
    EXPECT_LT(director.time(), 15);
    player.LookAt(PositionOf("Sign"));
    // A single look of 2.1 s is just long enough by itself.
    StepSeconds(2.1f);
    EXPECT_GE(director.time(), 15);
}

TEST_F(SceneClips, ATimelineWaitsForAFlightBackAndThenJumps)
{
    // The clip names no object, and the helper sits on the director, so the director's own object
    // is what flies.
    PlayableDirector& director =
        Play(R"({ "type": "FlyToCameraAsset", "_pauseUntilTarget": true, "_onFlyBack": )" + kJump + "}", "",
             R"("FlyToCameraHelper": { "_velocity": 10, "_timeInFrontOfCamera": 2, "_flyMode": "FlyBack" },)");
    StepSeconds(1);
    // After about 1.3 s the object is still held in front of the camera for its 2 s. Two seconds
    // later it has flown back, and the jump has also set the paused timeline going again.
    EXPECT_TRUE(director.isPaused());
    StepSeconds(2);
    EXPECT_GT(director.time(), 15);
}

TEST_F(SceneClips, AnObjectThatDoesNotFlyBackIsDeactivated)
{
    Play(R"({ "type": "FlyToCameraAsset", "_pauseUntilTarget": true })", "",
         R"("FlyToCameraHelper": { "_velocity": 10, "_timeInFrontOfCamera": 2, "_flyMode": "Vanish" },)");
    // The flying object is the director's, so the director's own object is the one switched off.
    EXPECT_TRUE(StepUntil([&] { return !Find("Director").isActiveSelf(); }));
}

TEST_F(SceneClips, HandsDropAllButToolbeltItems)
{
    // The clip starts at 3 s to leave time for both grabs. Without gravity the two things hang at
    // their places until a hand takes them, and the tag is what sets the tool apart from the cup.
    Play(R"({ "type": "DropAsset", "start": 3 })", R"(
        { "name": "Cup", "template": "test/Prop", "position": [-0.3, 1, 0.5], "components": { "RigidBody": { "gravity": false } } },
        { "name": "Tool", "template": "test/Prop", "position": [0.3, 1, 0.5], "tag": "ToolbeltDockable",
          "components": { "RigidBody": { "gravity": false } } })");
    player.Grab(PositionOf("Cup"), Hand::Left);
    player.Grab(PositionOf("Tool"), Hand::Right);
    ASSERT_TRUE(InteractGrab::Of(Hand::Left)->grabbedObject());
    StepSeconds(3);
    EXPECT_FALSE(InteractGrab::Of(Hand::Left)->grabbedObject());
    EXPECT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject());
}

TEST_F(SceneClips, AHandThatLeavesAColliderJumpsOnlyWhileTheClipIsCurrent)
{
    // Only leaving counts here: enter and stay are switched off. "Other" gives the hand somewhere
    // to go that is not the bell.
    PlayableDirector& director = Play(R"({ "type": "ColliderTriggerAsset", "duration": 10, "_collider": "./Bell",
        "_playerPart": "AnyController", "_onEnter": false, "_onStay": false, "_onExit": true, "_onComplete": )" +
                                          kJump + "}",
                                      R"({ "name": "Bell", "template": "test/Ball", "position": [0, 1, 0.8] },
           { "name": "Other", "template": "test/Ball", "position": [0.5, 1, 0.8] })");
    const auto touch = [&](std::string_view name) {
        player.Reach(PositionOf(name));
        StepSeconds(0.2f);
    };
    touch("Other");
    // Entering the bell must not jump. The move away from it, after the check, is the first exit.
    touch("Bell");
    EXPECT_LT(director.time(), 15);
    touch("Other");
    EXPECT_GT(director.time(), 15);

    // The time is now past the clip's end at 10 s, so a second exit is ignored. If it jumped, the
    // time would fall back to about 15 and not pass 16.
    touch("Bell");
    touch("Other");
    EXPECT_GT(director.time(), 16);

    // Back inside the clip, the same exit has to work again, so the first use must not have used
    // the trigger up.
    director.setTime(1);
    touch("Bell");
    touch("Other");
    EXPECT_GT(director.time(), 15);
}

TEST_F(SceneClips, AHeadWithABodyFeelsACollider)
{
    PlayableDirector& director = Play(
        R"({ "type": "ColliderTriggerAsset", "start": 1, "duration": 10, "_collider": "./Cup", "_onComplete": )" +
            kJump + "}",
        R"({ "name": "Cup", "template": "test/Ball", "position": [3, 1, 0], "components": { "SphereCollider": { "trigger": true } } })");
    // The head gets a kinematic body and a trigger collider through a child. The clip starts at 1
    // s, and the second that follows brings the time to about 1.3, so the clip is current before
    // the cup is moved.
    Object& face = Find("Head").AddChild("Face");
    face.AddComponent<RigidBody>().setKinematic(true);
    face.AddComponent<SphereCollider>().setTrigger(true);
    StepSeconds(1);
    EXPECT_LT(director.time(), 15);
    // The cup begins 3 m away and is brought to the head, so the contact starts while the clip is
    // listening.
    Find("Cup").transform().setPosition(PositionOf("Head"));
    StepSeconds(0.1f);
    EXPECT_GE(director.time(), 15);
}

TEST_F(SceneClips, ACustomTargetFeelsOnlyItsCollider)
{
    PlayableDirector& director = Play(R"({ "type": "ColliderTriggerAsset", "duration": 10, "_targetMode": "Custom",
        "_customTarget": "./Basket", "_collider": "./Ball", "_onComplete": )" +
                                          kJump + "}",
                                      R"({ "name": "Basket", "position": [0.3, 1, 0.6], "components": { "BoxCollider": {
            "size": [0.3, 0.3, 0.3], "trigger": true } } },
           { "name": "Ball", "template": "test/Ball", "position": [1, 1, 0.6] },
           { "name": "Stone", "template": "test/Ball", "position": [-1, 1, 0.6] })");
    // The wrong visitors come first: a hand and then a stone inside the basket. Neither is the
    // collider that the clip names, so the time stays below 15 until the ball arrives.
    player.Reach(PositionOf("Basket"));
    Find("Stone").transform().setPosition(PositionOf("Basket"));
    StepSeconds(0.2f);
    EXPECT_LT(director.time(), 15);
    Find("Ball").transform().setPosition(PositionOf("Basket"));
    StepSeconds(0.1f);
    EXPECT_GE(director.time(), 15);
}

TEST_F(SceneClips, AListenerThatLeavesARelayCostsNoOtherItsTurn)
{
    // Each listener removes and adds itself again in the middle of its own call, which reorders
    // the list while the relay goes through it. With listeners a, b and c the list becomes b, c, a
    // after the first turn; a plain loop by index would go on with c and miss b.
    struct Listener final : Tracked, ICollisionNotify {
        void OnCollisionEnter(Collider&) override
        {
            ++heard;
            relay->RemoveNotify(*this);
            relay->AddNotify(*this);
        }
        void OnCollisionExit(Collider&) override {}
        void OnCollisionStay(Collider&) override {}
        std::string DebugName() const override { return "Listener"; }

        CollisionEvent* relay = nullptr;
        int heard = 0;
    };

    Load(R"({ "name": "Ball", "template": "test/Ball" })");
    auto& relay = Find("Ball").AddComponent<CollisionEvent>();
    Listener listeners[3];
    for (Listener& listener : listeners) {
        listener.relay = &relay;
        relay.AddNotify(listener);
    }
    // The relay is called directly, so no physics step is needed and the ball's own collider can
    // serve as the visitor. A count of 1 for each rules out both a missed turn and a second one
    // for a listener that was added again.
    relay.OnTriggerEnter(Find<Collider>("Ball"));
    for (const Listener& listener : listeners)
        EXPECT_EQ(listener.heard, 1);
}

TEST_F(SceneClips, AnActivatorAppliesItsEntriesAndReportsTheBadOnes)
{
    // An entry without an "_action" activates its object. The last five hold the faulty cases: a
    // property that is not a bool, a component that the crate lacks and two entries with no object
    // at all.
    Play(
        R"({ "type": "ActivatorAsset", "_name": "Open", "_action": [
        { "_object": "./Hidden/Inner" },
        { "_object": "./Hidden/Shown", "_action": "DisableGameObject" },
        { "_object": "./A", "_action": "DisableGameObject" },
        { "_object": "./Crate", "_action": "FreezeRigidBody" },
        { "_object": "./Crate", "_action": "DisableCollider" },
        { "_object": "./Crate", "_action": "DisableComponent", "_componentName": "MeshRenderer" },
        { "_object": "./Crate", "_action": "DisableComponent", "_componentName": "RigidBody" },
        { "_object": "./Crate", "_action": "SetBoolProperty", "_componentName": "RigidBody", "_propertyName": "gravity" },
        { "_object": "./Wheel", "_action": "DisableControllable" },
        { "_object": "./Crate", "_action": "SetBoolProperty", "_componentName": "RigidBody", "_propertyName": "mass" },
        { "_object": "./Crate", "_action": "EnableComponent", "_componentName": "Light" },
        { "_action": "EnableCollider" }, { "_action": "UnfreezeRigidBody" }] })",
        R"({ "name": "Hidden", "active": false, "children": [{ "name": "Inner", "active": false }, { "name": "Shown" }] },
            { "name": "A" }, { "name": "Crate", "template": "test/Prop", "position": [2, 1, 0] },
            { "name": "Wheel", "template": "test/Block", "position": [4, 1, 0], "components": { "DRELK_ArtificialRotator": {} } })");
    // "Inner" is switched on although its parent is inactive. "Shown" keeps its own flag in spite
    // of the disable entry, as it was already inactive through that parent.
    EXPECT_TRUE(Find("Inner").isActiveSelf() && Find("Shown").isActiveSelf());
    EXPECT_FALSE(Find("A").isActiveSelf());
    const auto& body = Find<RigidBody>("Crate");
    // Freezing makes the body kinematic. The request to disable the RigidBody component changes
    // nothing, and a bool property without a value is set to false.
    EXPECT_TRUE(body.isKinematic() && body.isEnabled() && !body.usesGravity());
    EXPECT_FALSE(Find<Collider>("Crate").isEnabled() || Find("Crate").GetComponent("MeshRenderer")->isEnabled());
    EXPECT_TRUE(Find<DRELK_BaseControllable>("Wheel").isLocked());
    // Exactly three reports, in the order of the entries. The unfreeze entry without an object and
    // the attempt to disable the body are passed over in silence.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Failed to find value mass on object Crate!"),
                            HasSubstr("Enable Component: Failed to get component of type 'Light' on timeline 'Open'"),
                            HasSubstr("EnableCollider: Null object in list in timeline 'Director' asset 'Open'")));
}

TEST_F(SceneClips, AnAnimatorIsTriggeredAtEnterAndAtExit)
{
    Write("Still", R"({ "type": "AnimationClip" })");
    // Both transitions wait for the same trigger, so the state tells how often it was set: once
    // gives "Open" and twice gives "Shut". The clip has been entered when Play returns and is left
    // at 1 s.
    Write("Lid", R"({ "type": "AnimatorController", "parameters": { "Flip": "trigger" }, "states": [
        { "name": "Shut", "clip": "Still", "transitions": [{ "to": "Open", "when": ["Flip"] }] },
        { "name": "Open", "clip": "Still", "transitions": [{ "to": "Shut", "when": ["Flip"] }] }] })");
    Play(R"({ "type": "AnimationAsset", "_animatorObject": "./Lid", "_triggerName": "Flip" })",
         R"({ "name": "Lid", "components": { "Animator": { "controller": "Lid" } } })");
    EXPECT_EQ(Find<Animator>("Lid").stateName(), "Open");
    StepSeconds(1);
    EXPECT_EQ(Find<Animator>("Lid").stateName(), "Shut");
}

TEST_F(SceneClips, ParticlesEmitUntilAJumpOrTheExit)
{
    // The empty entry has to be skipped. "Vent" is inactive and its child has emission off, so any
    // particle shows that the object was activated and its children were searched.
    PlayableDirector& director = Play(
        R"({ "type": "ParticleEmissionAsset", "_includeChildren": true, "_particleSystem": [{}, { "_object": "./Vent" }] })",
        R"({ "name": "Vent", "active": false, "children": [
             { "name": "Steam", "components": { "ParticleSystem": { "emission": false } } }] })");
    const auto& steam = Find<ParticleSystem>("Steam");
    EXPECT_GT(steam.particleCount(), 0);

    // A jump from the current time to the same time is reported by hand, so the clip stays
    // current. Emission is off for one frame and resumes in the next.
    director.GetComponent<TimelineHelper>()->OnJumped(director.time(), director.time());
    Step();
    EXPECT_FALSE(steam.isEmissionEnabled());
    Step();
    EXPECT_TRUE(steam.isEmissionEnabled());
    // The clip ends at 1 s, and leaving it turns emission off for good.
    StepSeconds(1);
    EXPECT_FALSE(steam.isEmissionEnabled());
}

TEST_F(SceneClips, ABodyIsFreedAndPushedOnceOrThroughout)
{
    // The template's body is kinematic, so the first clip has to make it dynamic before a force
    // can move it. The second clip sets no mode and relies on that. One pushes along x and the
    // other along y, which lets each be read from its own axis.
    Play(
        R"({ "type": "PhysicsControlAsset", "_rigidBody": "./Buoy", "_modeChange": "Dynamic", "_force": [100, 0, 0], "_instantaneous": true },
            { "type": "PhysicsControlAsset", "_rigidBody": "./Buoy", "_force": [0, 100, 0] })",
        R"({ "name": "Buoy", "template": "test/Ball", "position": [2, 1, 0], "components": { "RigidBody": { "gravity": false } } })");
    StepSeconds(2);
    const Vec3 velocity = Find<RigidBody>("Buoy").velocity();
    // The instantaneous push acts for a single physics step: a force of 100 gives a speed of 100
    // times the step's length, however long the clip lasts.
    EXPECT_NEAR(velocity.x, 100 * Time::kPhysicsStep, 0.01f);
    EXPECT_NEAR(velocity.y, 100 * Time::kPhysicsStep * 14 / 15, 0.05f);
}

}
}
