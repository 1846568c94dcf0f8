/*
 * Plays through the props of the Pumphouse with a scripted player, as a person would: walk up,
 * grab, move the hand, let go, wait and look. The fixture boots the scene in its constructor, so
 * every test begins with a new boot and must walk to its prop first. References to transforms,
 * lights and sources stay live and show the current state, whereas positions copied into a Vec3
 * keep the state before the action, and most checks compare the two.
 */
#include "engine/data/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/lighting/Light.h"
#include "engine/sound/AudioSource.h"
#include "game/interaction/Interaction.h"
#include "support/GameTest.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {
namespace {

class PumphouseProps : public GameTest {
protected:
    PumphouseProps() { Boot("Pumphouse"); }
};

TEST_F(PumphouseProps, ThePumpValveBrightensItsLampAsItOpensAndSpringsShutWhenLetGo)
{
    const Transform& wheel = Find("Hall/Valve/Wheel").transform();
    const Light& lamp = Find<Light>("Hall/Valve/Pressure lamp/Lit");
    const float shut = lamp.intensity;
    // The route goes by way of waypoints and ends 0.9 short of the wheel, within arm's reach. The
    // failed walk ends the test, since every later grab would miss.
    for (const Vec3& place : {Vec3(2.15f, 0, 6), Vec3(2.15f, 0, 9), Horizontal(wheel.position()) - kForward * 0.9f})
        ASSERT_TRUE(player.WalkTo(place));
    const Vec3 hub = wheel.position();
    // The hand takes the wheel 0.15 above the hub; at the hub itself it would have no lever to
    // turn it with.
    player.Grab(hub + kUp * 0.15f);
    const Interaction& worked = Find<Interaction>("Hall/Valve/Wheel");
    // Checked after the grab and before the turn, so that the completion below can be put down to
    // the turning.
    EXPECT_FALSE(worked.isInteractionComplete());
    player.Turn(hub, wheel.up(), 200, ScriptedPlayer::kMainHand, 1);
    EXPECT_GT(lamp.intensity, shut + 1);
    EXPECT_TRUE(worked.isInteractionComplete()) << "a good turn of the valve should let off steam";
    player.LetGo();
    // The hand is moved clear first, and then the wheel gets 2 s to spring back to where the lamp
    // has its first brightness.
    player.Reach(player.feet() + Vec3(0.3f, 1, 0));
    player.Wait(2);
    EXPECT_NEAR(lamp.intensity, shut, 0.01f);
}

TEST_F(PumphouseProps, ItsKeepsakesLieStillWhereTheyAreAndKnockWhenDropped)
{
    const std::vector<std::string> keepsakes = {"Logbook", "Picture", "Spare reflector", "Coin 1",
                                                "Coin 2",  "Horn",    "Wax cylinder"};
    std::vector<Vec3> placed;
    placed.reserve(keepsakes.size());
    for (const std::string& name : keepsakes)
        placed.push_back(Find("Keepsakes/" + name).transform().position());
    // Props that start slightly inside or above their support would creep, drop or jump in these 3
    // s; 0.02 is the drift allowed.
    player.Wait(3);
    for (size_t index = 0; index < keepsakes.size(); ++index)
        EXPECT_LT(Length(Find("Keepsakes/" + keepsakes[index]).transform().position() - placed[index]), 0.02f)
            << keepsakes[index];

    const Transform& book = Find("Keepsakes/Logbook").transform();
    for (const Vec3& place : {Vec3(2.5f, 0, 2.2f), Horizontal(book.position()) - Vec3(0.7f, 0, 0)})
        ASSERT_TRUE(player.WalkTo(place));
    player.Grab(book.position() + kUp * 0.03f);
    player.Reach(player.feet() + Vec3(0.3f, 1.3f, 0.2f));
    // A book that never left its place could not fall, so the sound check below means something
    // only after this one.
    ASSERT_GT(book.position().y, 1.1f) << "the book was not picked up";
    player.LetGo();
    EXPECT_TRUE(StepUntil([] { return FindObject("TempAudio", Inactive::Include) != nullptr; }, 3))
        << "the book fell without a sound";
}

TEST_F(PumphouseProps, ItsLanternSwingsOnItsHookAndItsSluiceRoarsAsItIsRaised)
{
    const Transform& lantern = Find("Hanging lantern/Lantern").transform();
    const Vec3 hook = lantern.position();
    ASSERT_TRUE(player.WalkTo({1.2f, 0, -1.4f}));
    // The transform's origin is at the hook and the glass hangs 0.9 below it, so the lantern can
    // tilt while its position stays the same.
    const Vec3 glass = lantern.TransformPoint({0, -0.9f, 0});
    // A hand near it makes motes glow round its glass.
    const ParticleSystem& motes = Find<ParticleSystem>("Hanging lantern/Lantern/Motes");
    EXPECT_FALSE(motes.isPlaying());
    player.Reach(glass - kForward * 0.05f);
    player.Wait(0.2f);
    EXPECT_TRUE(motes.isPlaying());
    // Taking the pulses empties the list, so the next call holds just those of the grab that
    // follows.
    ScriptedPlayer::driver().TakePulses();
    player.Grab(glass);
    EXPECT_TRUE(std::ranges::any_of(ScriptedPlayer::driver().TakePulses(), [](const auto& pulse) {
        return std::abs(pulse.strength - 0.6f) < 0.01f;
    })) << "the lantern should knock against the hand that takes it";
    // 0.3 to the side at 0.9 below the hook is a lean whose sine is about 0.33, so a swing that
    // reaches 0.15 in up().x leaves room for damping.
    player.Reach(glass + kRight * 0.3f);
    player.LetGo();
    player.Reach(player.feet() + Vec3(-0.3f, 1, 0.2f));
    EXPECT_TRUE(StepUntil([&] { return std::abs(lantern.up().x) > 0.15f; }, 2)) << "it does not swing";
    EXPECT_LT(Length(lantern.position() - hook), 0.02f) << "it came off its hook";

    const Transform& gate = Find("Sluice/Gate").transform();
    const AudioSource& water = Find<AudioSource>("Sluice/Water");
    EXPECT_EQ(water.volume, 0);
    for (const Vec3& place : {Vec3(2.15f, 0, 6), Vec3(5.2f, 0, 6.9f)})
        ASSERT_TRUE(player.WalkTo(place));
    const Vec3 handle = gate.TransformPoint({0, 0.35f, 0.05f});
    player.Grab(handle);
    // Emptied after the grab, so that the three or more pulses counted below come from the rising
    // gate and not from taking hold of it.
    ScriptedPlayer::driver().TakePulses();
    player.Reach(handle + kUp * 0.35f, ScriptedPlayer::kMainHand, 1);
    player.Wait(0.2f);
    EXPECT_GT(water.volume, 0.6f);
    EXPECT_GE(ScriptedPlayer::driver().TakePulses().size(), 3u) << "the gate should tick in the hand as it rises";
}

TEST_F(PumphouseProps, TheSluiceGateStaysSquareInItsFrameWhenABookIsShovedAgainstIt)
{
    const Transform& book = Find("Keepsakes/Logbook").transform();
    for (const Vec3& place : {Vec3(2.5f, 0, 2.2f), Horizontal(book.position()) - Vec3(0.7f, 0, 0)})
        ASSERT_TRUE(player.WalkTo(place));
    player.Grab(book.position() + kUp * 0.03f);
    player.Reach(player.feet() + Vec3(0.3f, 1.3f, 0.2f));
    for (const Vec3& place : {Vec3(2.15f, 0, 6), Vec3(5.2f, 0, 6.9f)})
        ASSERT_TRUE(player.WalkTo(place));

    // Into a corner of the gate, and scrubbed across it.
    const Transform& gate = Find("Sluice/Gate").transform();
    const Pose start = player.handPose();
    // Adding the offset from book to hand makes the book, rather than the hand, arrive at the
    // corner of the gate.
    const Vec3 corner = gate.TransformPoint({0.15f, 0.4f, 0}) + start.position - book.position();
    float twist = 0;
    player.Move(
        [&](float t) {
            // The greatest angle is kept, not the last, so a gate that twists and springs back is
            // caught too. Square in its frame, its local rotation is the identity.
            twist = std::max(twist, Angle(gate.localRotation(), Quat()));
            // The hand reaches the moving goal once t is 1/3, and from then on follows it. At t =
            // 0.5 the goal is 0.05 into the gate and about 0.096 to one side, so the book presses
            // harder while it scrubs.
            const Vec3 shove = corner + gate.forward() * 0.1f * t + gate.right() * 0.1f * std::sin(t * 10);
            return Pose{Lerp(start.position, shove, std::min(1.f, 3 * t)), start.rotation};
        },
        2);
    EXPECT_LT(twist, 1) << "it turned in its frame";
}

TEST_F(PumphouseProps, ACoinHeldOverThePoorBoxShowsWhereItGoesAndIsTakenWhenLetGo)
{
    ASSERT_TRUE(player.WalkTo({-4.2f, 0, -1}));
    player.Grab(Find("Keepsakes/Coin 1").transform().position());
    player.Reach(player.feet() + Vec3(0.2f, 1.2f, 0.3f));
    for (const Vec3& place : {Vec3(-2, 0, -0.8f), Vec3(0.4f, 0, -1.7f)})
        ASSERT_TRUE(player.WalkTo(place));
    const Vec3 slot = Find("Poor box/Slot").transform().position();
    player.Reach(slot + kUp * 0.02f, ScriptedPlayer::kMainHand, 0.6f);
    player.Wait(0.3f);
    // The ghost is the coin's own, standing on edge in the slot.
    EXPECT_NE(FindObject("Poor box/Slot/HighlightContainer/HighlightObject/Ghost coin", Inactive::Include), nullptr);
    player.LetGo();
    // Inactive objects are included, so the coin must really be gone and not merely switched off.
    EXPECT_TRUE(StepUntil([] { return !FindObject("Keepsakes/Coin 1", Inactive::Include); }, 2))
        << "the box kept no coin";
    // The neighbour is still there, which shows that the box took the coin from the hand and no
    // other.
    EXPECT_NE(FindObject("Keepsakes/Coin 2", Inactive::Include), nullptr);
}

TEST_F(PumphouseProps, TheMemoryGamePaysOutCoinsThatItsTrayHoldsUntilOneIsTakenOut)
{
    Travel("Pumphouse", "Lenses");
    const Object& well = Find("Memory game/Payout/Well");
    ASSERT_TRUE(StepUntil([&] { return well.childCount() == 3; }, 3)) << "the pumps' start pays out";
    player.Wait(0.5f);
    for (const Object& coin : well.children()) {
        EXPECT_EQ(coin.name(), "Coin(Clone)");
        EXPECT_TRUE(coin.GetComponent<RigidBody>()->isKinematic());
        // A tolerance of 0.006 in height means that the coins lie flat in the well and are not
        // stacked or standing on edge.
        EXPECT_NEAR(coin.transform().position().y, well.transform().position().y, 0.006f) << "it lies in the tray";
    }

    for (const Vec3& place : {Vec3(-2.2f, 0, 1), Vec3(-5.4f, 0, 0.5f)})
        ASSERT_TRUE(player.WalkTo(place));
    player.Grab(well.child(0).transform().position(), Hand::Left);
    DRELK_InteractableObject* held = nullptr;
    // The coins share one name, so the taken one is recognised by being held. The pointer is kept
    // because the coin will no longer be among the well's children when it is checked.
    for (DRELK_InteractableObject* coin : FindComponents<DRELK_InteractableObject>())
        held = coin->isGrabbed() && coin->object().name() == "Coin(Clone)" ? coin : held;
    ASSERT_TRUE(held);
    player.Reach(player.feet() + Vec3(0.3f, 1.2f, 0.3f), Hand::Left);
    player.LetGo(Hand::Left);
    player.Wait(1.5f);
    EXPECT_FALSE(held->GetComponent<RigidBody>()->isKinematic());
    EXPECT_LT(held->transform().position().y, 0.1f) << "it falls to the floor";
    // One of the three has left and the other two are still held, so taking a coin does not loosen
    // the rest.
    EXPECT_EQ(well.childCount(), 2);
}

TEST_F(PumphouseProps, TheKeepersCabinetHidesItsLogWhileShutAndShowsItWhenOpened)
{
    Object& log = Find("Keeper's cabinet/Drawer/Contents/Pump log");
    const Transform& drawer = Find("Keeper's cabinet/Drawer").transform();
    for (const Vec3& place : {Vec3(-2.2f, 0, 1), Vec3(-4.5f, 0, 1.5f), Vec3(-4.5f, 0, 4.4f)})
        ASSERT_TRUE(player.WalkTo(place));
    player.Wait(0.5f);
    EXPECT_FALSE(log.isActiveSelf()) << "it shows through a shut drawer";

    // The handle's place is copied while the drawer is shut, so the hand's goal stays fixed and
    // does not run ahead of the moving drawer.
    const Vec3 handle = drawer.TransformPoint({0, 0, -0.3f});
    player.Grab(handle);
    player.Reach(handle + kRight * 0.3f, ScriptedPlayer::kMainHand, 0.6f);
    player.LetGo();
    player.Wait(0.3f);
    EXPECT_TRUE(log.isActiveSelf());
    // The expected place is given relative to the drawer, which is pulled about 0.3. A log left
    // behind would be well outside the 0.1 allowed.
    EXPECT_LT(Length(log.transform().position() - drawer.TransformPoint({0.1f, -0.069f, 0})), 0.1f)
        << "the log did not come out with the drawer";
}

TEST_F(PumphouseProps, TheGuideSpeaksOfTheRingLockOnceThePlayerSeesIt)
{
    // The player arrives facing it.
    const AudioSource& voice = Find<AudioSource>("Dialogue");
    ASSERT_TRUE(StepUntil([&] { return voice.isPlaying(); }, 3));
    // The clips are compared by address, which relies on loading the path again giving the same
    // clip object that the voice plays.
    EXPECT_EQ(voice.clip.get(), Assets::Load<AudioClip>("common/text/voice/PumpArrive").get());
}

TEST_F(PumphouseProps, TheSpareReflectorComesFreeOnlyWhenPulledSteadily)
{
    const Transform& reflector = Find("Keepsakes/Spare reflector").transform();
    const Vec3 lying = reflector.position();
    ASSERT_TRUE(player.WalkTo({-4.2f, 0, -1}));
    // The same 0.5 is pulled at about 5 per second and then at about 0.4. The jerk has to come
    // first, because a reflector once freed no longer sits where it is held fast.
    for (const auto& [seconds, frees] : {std::pair(0.1f, false), {1.2f, true}}) {
        player.Grab(reflector.position());
        player.Reach(reflector.position() + kUp * 0.5f, ScriptedPlayer::kMainHand, seconds);
        player.Wait(0.2f);
        EXPECT_EQ(reflector.position().y > lying.y + 0.2f, frees) << "pulled over " << seconds << " s";
        player.LetGo();
        player.Reach(player.feet() + Vec3(0.3f, 1, 0.2f));
        // This gives the reflector time to settle after the jerk, before the second round reads
        // its position for the grab.
        player.Wait(1);
    }
}

TEST_F(PumphouseProps, TheCupboardDoorSwingsOpenOnItsHingeToWhatIsInside)
{
    const Transform& door = Find("Cupboard/Door").transform();
    const Vec3 hinge = door.position();
    for (const Vec3& place : {Vec3(2.15f, 0, 6), Vec3(2.15f, 0, 9), Vec3(-1.8f, 0, 10.2f), Vec3(-1.6f, 0, 11.6f)})
        ASSERT_TRUE(player.WalkTo(place));
    // The grip is 0.45 out from the hinge, which is the door's own origin, so the hand swings the
    // door on a long lever.
    player.Grab(door.TransformPoint({0.45f, 0.3f, -0.035f}));
    player.Turn(hinge, kUp, 80, ScriptedPlayer::kMainHand, 1);
    player.LetGo();
    player.Reach(player.feet() + Vec3(0.3f, 1, -0.2f));
    player.Wait(0.5f);
    // A shut door has its right side along kRight, giving 0 degrees. The hand goes through 80, and
    // more than 50 must remain after it has let go.
    EXPECT_GT(SignedAngle(kRight, door.right(), kUp), 50) << "it did not open";
    EXPECT_LT(Length(door.position() - hinge), 0.01f) << "it came off its hinge";
    const Transform& jar = Find("Cupboard/Jar").transform();
    EXPECT_LT(Length(jar.position() - Find("Cupboard").transform().TransformPoint({-0.1f, 0.3075f, -0.12f})), 0.03f)
        << "the jar was knocked off its shelf";
}

TEST_F(PumphouseProps, TheSluiceLatchOnceLiftedPassesTheHandOnToTheGateAndBack)
{
    const Transform& latch = Find("Sluice/Latch").transform();
    const auto& latchGrip = Find<DRELK_InteractableObject>("Sluice/Latch");
    const auto& gateGrip = Find<DRELK_InteractableObject>("Sluice/Gate");
    for (const Vec3& place : {Vec3(2.15f, 0, 6), Vec3(5.2f, 0, 6.9f)})
        ASSERT_TRUE(player.WalkTo(place));
    player.Grab(latch.TransformPoint({0, -0.165f, 0.015f}));
    ASSERT_TRUE(latchGrip.isGrabbed());
    // The hand turns the latch by 95 degrees and is never opened. The grip has to pass to the gate
    // by itself, which the two checks below confirm from both sides.
    player.Turn(latch.position(), latch.forward(), 95, ScriptedPlayer::kMainHand, 0.8f);
    player.Wait(0.2f);
    EXPECT_TRUE(gateGrip.isGrabbed()) << "the hand should have gone on to the gate";
    EXPECT_FALSE(latchGrip.isGrabbed());

    // Read after the handover, so the lift is measured from where the hand now holds the gate.
    const Vec3 raised = player.handPose().position + kUp * 0.3f;
    player.Reach(raised, ScriptedPlayer::kMainHand, 0.8f);
    EXPECT_GT(Find<AudioSource>("Sluice/Water").volume, 0.5f);
    // The hand goes 0.5 down after 0.3 up, which is 0.2 lower than where it took the gate, so the
    // gate is sure to be pushed fully shut.
    player.Reach(raised - kUp * 0.5f, ScriptedPlayer::kMainHand, 0.8f);
    player.Wait(0.3f);
    EXPECT_TRUE(latchGrip.isGrabbed()) << "a shut gate gives the hand back to the latch";
}

}
}
