/*
 * Feeds the Rig from a scripted driver and checks what it makes of that: poses in the world,
 * velocities, button edges and focus events. A test changes the script's state, and the Rig takes
 * it over at the next Step, so values worked out from a change need a step before it and one
 * after.
 */
#include "engine/xr/Rig.h"
#include "engine/xr/ScriptedDriver.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

using enum ControllerButton;

class ScriptedRig : public EngineTest {
protected:
    ScriptedRig() { engine(); }

    Rig& rig() { return Rig::Get(); }
    ScriptedDriver& script() { return ScriptedDriver::Get(); }
};

TEST_F(ScriptedRig, TrackersFollowWithinThePlayArea)
{
    Load(R"({ "name": "Area", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
        { "name": "Head", "components": { "PoseTracker": {} } },
        { "name": "Hand", "components": { "PoseTracker": { "device": "RightHand" } } }] })");
    EXPECT_THAT(Find("Head").transform().position(), Near(Vec3(10, rig().eyeHeight(), 0)));
    EXPECT_EQ(rig().headTransform(), &Find("Head").transform());

    script().hands.right.pose.position = {0, 1, 2};
    Step();
    // The area's turn of 90 degrees makes 2 m ahead into 2 m along x, from 10 to 12.
    EXPECT_THAT(Find("Hand").transform().position(), Near(Vec3(12, 1, 0)));
    EXPECT_EQ(CountAllocations([&] { Step(); }), 0);

    Find("Head").SetActive(false);
    // A head that is switched off must not be handed out any longer.
    EXPECT_EQ(rig().headTransform(), nullptr);
}

TEST_F(ScriptedRig, VelocitiesFollowFromPosesButNotAcrossALossOfTracking)
{
    auto& scripted = script().hands.left;
    const ControllerState& hand = rig().controller(Hand::Left);
    Step();
    scripted.pose = {scripted.pose.position + kForward * 0.05f, Euler(0, 2, 0)};
    Step();
    // One step is 1/72 s, so 0.05 m gives 3.6 m/s and 2 degrees give 144 degrees a second.
    EXPECT_THAT(hand.velocity, Near(Vec3(0, 0, 3.6f), 0.001f));
    EXPECT_THAT(hand.angularVelocity, Near(Vec3(0, 144, 0), 0.5f));

    const Vec3 lastSeen = hand.pose.position;
    scripted.isTracked = false;
    scripted.pose.position = {5, 5, 5};
    Step();
    // Without tracking the last pose stays, whatever the script says.
    EXPECT_THAT(hand.pose.position, Near(lastSeen));

    scripted.isTracked = true;
    Step();
    EXPECT_THAT(hand.pose.position, Near(Vec3(5)));
    // The jump from the last seen place happens in one step and would read as hundreds of metres a
    // second.
    EXPECT_THAT(hand.velocity, Near(Vec3()));
}

TEST_F(ScriptedRig, ATriggerAtItsThresholdDoesNotChatter)
{
    std::string seen;
    for (const float pull : {0.5f, 0.6f, 0.5f, 0.6f, 0.4f, 0.5f}) {
        script().hands.right.trigger = pull;
        Step();
        seen += rig().WentDown(Hand::Right, Trigger) ? 'v' : rig().WentUp(Hand::Right, Trigger) ? '^' : '-';
    }
    // Pressed at 0.6, but not at 0.5 on the way up; once down, 0.5 still holds it and 0.4 lets go.
    // A dash stands for no change, whether up or down.
    EXPECT_EQ(seen, "-v--^-");
}

TEST_F(ScriptedRig, LosingFocusLetsGoOfEverythingAndIsToldOnce)
{
    std::string told;
    rig().focusLost.Add([&] { told += "lost "; });
    rig().focusGained.Add([&] { told += "gained"; });
    script().hands.left.Press(Grip);
    Step();

    script().hasFocus = false;
    Step();
    // The script still presses the grip, so it is the loss of focus that lets go of it.
    EXPECT_TRUE(rig().WentUp(Hand::Left, Grip));
    Step();
    script().hasFocus = true;
    Step(2);
    EXPECT_EQ(told, "lost gained");
}

}
}
