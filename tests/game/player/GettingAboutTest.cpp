/*
 * Plays through the levels as a player would, walking, teleporting, turning, riding, falling and
 * handling things. The base fixture boots Harbour and works through a headset's driver; the desk
 * fixture then replaces that driver with a DeskPlayer and adds helpers that look, walk and
 * teleport by mouse and key. Cases give input, let the engine step, and judge by where the head,
 * the feet and the objects end up. Several need an exact starting place or time, so the order of
 * walks and waits matters.
 */
#include "engine/sound/AudioSource.h"
#include "engine/xr/Rig.h"
#include "engine/xr/desktop/DeskPlayer.h"
#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/save/SaveManager.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/stealth/StealthAgent.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/interaction/Interaction.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/teleport/RotationalTeleportEnabler.h"
#include "game/text/StringDatabase.h"
#include "support/GameTest.h"
#include "support/MemoryGame.h"
#include "support/Workshop.h"
#include "toolkit/controllables/ArtificialControllable.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/locomotion/HeadsetCollision.h"

namespace qel {
namespace {

constexpr Vec3 kSeaGate{0.5f, 0, 20};
constexpr Vec3 kOnTheHoist{1.2f, 0, -8.5f};

class GettingAbout : public GameTest {
protected:
    GettingAbout() { Boot("Harbour"); }

    void Choose(std::string_view setting, int option)
    {
        GlobalsManager::FindSaveManager()->SetSettingsOption(setting, option, true);
        // Gives the change three steps to take hold, so a case can read its effects straight away.
        Step(3);
    }

    static Vec3 eyes() { return PlayerRig::headset()->position(); }
    // Wraps the yaw to between -180 and 180 degrees, so 315 reads as -45 and a left turn compares
    // as a negative number.
    static float heading() { return DeltaAngle(0, PlayerRig::headset()->eulerAngles().y); }
    Vec3 PositionOf(std::string_view path) { return Find(path).transform().position(); }

    bool AwaitHoistAt(float height)
    {
        return StepUntil([&] { return std::abs(PositionOf("Ram").y - height) < 0.001f; }, 25);
    }

    /// Metres in one second, along the quay.
    float Pace()
    {
        // Progress is read along z alone, so the player must face that way first.
        player.LookAt(eyes() + kForward);
        player.driver().hands.left.stick = {0, 1};
        // The first two steps, in which walking starts, are left out of the measure. A quarter of
        // a second is timed and multiplied by 4, so 0.525 m gives 2.1.
        Step(2);
        const float from = player.feet().z;
        StepSeconds(0.25f);
        const float pace = (player.feet().z - from) * 4;
        // Centres the stick and waits, so that the next call starts from a standstill and not from
        // what is left of this walk.
        player.PushStick({}, 0.5f);
        return pace;
    }
};

TEST_F(GettingAbout, TheQuayIsCrossedByStickAndByTeleportStandingAndSeated)
{
    const float standingEyes = player.driver().head.pose.position.y;
    for (const bool seated : {false, true}) {
        SCOPED_TRACE(seated ? "seated" : "standing");
        // A seated player's head is 0.45 m lower. The setting has to make up for it, so the eyes
        // end at a standing height, and the lantern stand rises by the same 0.45 m, from 0.9 to
        // 1.35.
        player.driver().head.pose.position.y = standingEyes - (seated ? 0.45f : 0);
        Choose("PlayPositionSetting", seated ? 0 : 1);
        Choose("RotationTypeSetting", seated ? 1 : 0);
        EXPECT_NEAR(eyes().y, standingEyes, 0.02f);
        EXPECT_NEAR(PositionOf("Lantern stand/Post").y, seated ? 1.35f : 0.9f, 0.001f);

        ASSERT_TRUE(player.WalkTo(kSeaGate));
        // The stick is held long enough to turn about half way round, by steps when standing and
        // smoothly when seated. The check takes the absolute heading because half a turn may read
        // as nearly 180 or nearly -180.
        player.PushStick({1, 0}, seated ? 1.2f : 1.9f, Hand::Right);
        EXPECT_GT(std::abs(heading()), 160) << "it has turned round";
        // Goes back along the quay from z 20 in hops of 5 m, which is why the player had to turn
        // round first.
        for (const float z : {15.f, 10.f, 5.f, 0.f}) {
            player.TeleportTo({0.5f, 0, z});
            EXPECT_THAT(player.feet(), Near(Vec3(0.5f, 0, z), 0.1f));
        }
    }
}

TEST_F(GettingAbout, AHeadLeftInAWallIsBroughtOutEvenWhereTheMiddleOfThePlayAreaIsInAnother)
{
    // The player stands a step aside from the middle of the play area, which a pillar now fills, and leans into a
    // wall on the other side.
    const Vec3 middle = PlayerRig::playArea()->position();
    const Vec3 across = PlayerRig::playArea()->right();
    // This free place, 0.8 m aside, is where the head must come back to. The pillar will reach 0.3
    // m from the middle, and the wall will begin at 1.35 - 0.25 = 1.1 m, so the later lean to 1.2
    // m ends inside it.
    player.MoveHeadTo(middle + across * 0.8f + kUp * 1.65f);
    player.Wait(0.5f);
    Load(R"({ "name": "Pillar in the middle", "template": "common/scenery/Masonry", "scale": [0.6, 3, 0.6] },
            { "name": "Wall aside", "template": "common/scenery/Masonry", "scale": [0.5, 3, 3] })");
    // Both are placed by the play area's own axes, which are known only at run time, so the JSON
    // gives them no position.
    Find("Pillar in the middle").transform().setPose({middle + kUp * 1.5f, PlayerRig::playArea()->rotation()});
    Find("Wall aside").transform().setPose({middle + across * 1.35f + kUp * 1.5f, PlayerRig::playArea()->rotation()});
    player.MoveHeadTo(middle + across * 1.2f + kUp * 1.65f);
    ASSERT_TRUE(StepUntil([] { return tint().a == 1; }, 3)) << "the head is not in the wall";

    // The countdown runs out, and the head comes back to where it was free, not into the pillar.
    player.Wait(6);
    // Being in the pillar would count as colliding too, so this also rules out a return to the
    // middle of the play area.
    EXPECT_FALSE(FindComponent<HeadsetCollision>()->isColliding());
    EXPECT_LT(tint().a, 1);
}

TEST_F(GettingAbout, TheTeleportArcPassesThroughWhatThePlayerCarriesButNotThroughTheWorld)
{
    // A board between the hand and the place aimed at.
    Load(R"({ "name": "Board", "components": { "BoxCollider": { "size": [3, 3, 0.05] } } })");
    Step();
    for (const bool carried : {true, false}) {
        SCOPED_TRACE(carried ? "carried with the rig" : "standing in the world");
        const Vec3 from = player.feet();
        const Vec3 ahead = Horizontal(PlayerRig::headset()->forward());
        Transform& board = Find("Board").transform();
        // Detached at the start of each pass, since the first pass leaves the board with the rig
        // and the second needs it to stand in the world. The player has moved by then as well, so
        // the place and direction are read afresh.
        board.SetParent(nullptr);
        board.setPose({eyes() + ahead * 0.8f, LookRotation(ahead, kUp)});
        if (carried)
            board.SetParent(PlayerRig::playArea());
        Step();

        // The aim is the same in both passes, 3 m ahead with the board 0.8 m away, so whether the
        // board is carried is all that differs.
        player.TeleportTo(from + ahead * 3.f);
        if (carried)
            EXPECT_THAT(player.feet(), Near(from + ahead * 3.f, 0.1f));
        else
            EXPECT_LT(Distance(player.feet(), from), 1) << "the board stops the arc";
    }
}

TEST_F(GettingAbout, ASnapTurnsToTheSidePushedAndLeavesTheHeadWhereItWas)
{
    // Takes the head away from the middle of the play area. A turn about that middle would swing
    // the eyes round to another place, which the check on their position would then show.
    player.MoveHeadTo(eyes() + Vec3(0.6f, 0, 0.4f));
    StepSeconds(0.5f);
    // The setting picks the size of the turn, 0 for 22.5 degrees, 2 for 45 and 3 for 90, and the
    // push gives its side. A setting outside the list, 99, turns by 45.
    const struct {
        int setting;
        float push, degrees;
    } cases[] = {{2, 1, 45}, {2, -1, -45}, {0, 1, 22.5f}, {3, -1, -90}, {99, 1, 45}};
    for (const auto& [setting, push, degrees] : cases) {
        Choose("SnapTurnSetting", setting);
        const Vec3 before = eyes();
        const float faced = heading();
        player.PushStick({push, 0}, 0.3f, Hand::Right);
        StepSeconds(0.3f);
        EXPECT_NEAR(DeltaAngle(faced, heading()), degrees, 0.01f) << setting;
        EXPECT_THAT(eyes(), Near(before, 0.005f));
        EXPECT_EQ(tint().a, 0) << "the blink is over";
    }
}

TEST_F(GettingAbout, ThePaceFollowsTheSettingAndTheSandWhateverSchemeIsLive)
{
    EXPECT_NEAR(Pace(), 2.1f, 0.05f);
    Choose("WalkSpeedOptionSetting", 1);
    // Option 1 is half as fast again: 2.1 * 1.5 = 3.15.
    EXPECT_NEAR(Pace(), 3.15f, 0.05f);
    Choose("WalkSpeedOptionSetting", 0);

    // At z 8.1 the player is on the sand, where the pace is 2.1 * 0.45, or about 0.95. The scheme
    // changes once on the sand and once beyond it, so the slowing has to hold for hands that were
    // off when the player stepped on, and must not linger in those that come on afterwards.
    ASSERT_TRUE(player.WalkTo({0, 0, 8.1f}));
    player.driver().controllerModel = ControllerModel::Index;
    StepSeconds(0.3f);
    EXPECT_NEAR(Pace(), 2.1f * 0.45f, 0.05f);
    ASSERT_TRUE(player.WalkTo({0, 0, 11}));
    player.driver().controllerModel = ControllerModel::Touch;
    StepSeconds(0.3f);
    EXPECT_NEAR(Pace(), 2.1f, 0.05f);
}

TEST_F(GettingAbout, TheStepsAreClimbedAndTheHoistIsRidden)
{
    ASSERT_TRUE(player.WalkTo({3.4f, 0, -2.4f}));
    ASSERT_TRUE(player.WalkTo({3.6f, 0, -6}));
    EXPECT_NEAR(player.feet().y, 0.9f, 0.02f);
    ASSERT_TRUE(player.WalkTo({1.2f, 0, -6.5f}));

    // Waiting for the top and then for the bottom catches the hoist as it comes down. The bottom
    // alone might be met by a hoist that is just about to leave, with no time to board it.
    ASSERT_TRUE(AwaitHoistAt(3) && AwaitHoistAt(0.06f));
    ASSERT_TRUE(player.WalkTo(kOnTheHoist));
    while (PositionOf("Ram").y < 2.999f) {
        Step();
        // Compared at every step of the ride and not just at its end, so a rider who sinks in or
        // bounces on the way up fails too.
        ASSERT_NEAR(player.feet().y, PositionOf("Ram").y, 0.03f);
    }
    ASSERT_TRUE(player.WalkTo(PositionOf("Lookout")));
    // The hoist goes down again without the player, whose feet must stay at 3 m. That shows they
    // stand on the landing and are no longer carried.
    ASSERT_TRUE(AwaitHoistAt(0.06f));
    EXPECT_NEAR(player.feet().y, 3, 0.02f);
}

TEST_F(GettingAbout, StationsAreEnteredSteppedBetweenAndLeft)
{
    const auto& stations = Find<RotationalTeleportEnabler>("Dolphin");
    // Counts stations from 0, while the objects are named from 1, so station 1 is checked against
    // "Station 2/Place". The wait lets the move finish before anything is read.
    const auto expectAt = [&](int station) {
        StepSeconds(0.6f);
        const Transform& place = Find(fmt::format("Station {}/Place", station + 1)).transform();
        EXPECT_EQ(stations.stationIndex(), station);
        EXPECT_THAT(player.feet(), Near(place.position(), 0.05f));
        EXPECT_THAT(PlayerRig::playArea()->forward(), Near(place.forward(), 0.01f));
    };
    ASSERT_TRUE(player.WalkTo({-2.8f, 0, 1}));
    // Sets the head straight on the play area, whose own facing is what expectAt compares with the
    // station's.
    player.driver().head.pose.rotation = {};
    player.TeleportTo(PositionOf("Daymark") + kUp * 1.8f);
    expectAt(1);
    // The stick steps through three stations and wraps at both ends: right from 2 gives 0, and
    // left from 0 gives 2.
    player.PushStick({1, 0}, 0.1f, Hand::Right);
    expectAt(2);
    player.PushStick({1, 0}, 0.1f, Hand::Right);
    expectAt(0);
    player.PushStick({-1, 0}, 0.1f, Hand::Right);
    expectAt(2);
    // A mark at the station can be aimed at too. This one leads from station 2 to 1, where a push
    // of the stick to the right led to 0.
    player.TeleportTo(PositionOf("Station 3/Marks/Step R"));
    expectAt(1);

    // While the interface has the hands, a push of the stick must not change the station, so the
    // index is still 1 afterwards.
    SwitchHandAliases::instance()->SetUIOverride();
    player.PushStick({1, 0}, 0.1f, Hand::Right);
    SwitchHandAliases::instance()->ClearOverride();
    expectAt(1);

    player.TeleportTo({0, 2.5f, 1});
    StepSeconds(0.5f);
    EXPECT_GT(player.feet().x, -4);
    // Off the stations the index is -1, so leaving has to clear it as well as move the player.
    EXPECT_EQ(stations.stationIndex(), -1);
}

TEST_F(GettingAbout, AFallIntoTheSeaEndsWhereThePlayerLastStood)
{
    ASSERT_TRUE(player.WalkTo({-2.8f, 0, 1}));
    player.TeleportTo(PositionOf("Daymark") + kUp * 1.8f);
    StepSeconds(1);
    const Vec3 safe = player.feet();
    // Looks outwards, along the line from the Dolphin's middle through the player, so that walking
    // ahead leads off its edge.
    player.LookAt(eyes() + Normalised(safe - PositionOf("Dolphin")));
    player.PushStick({0, 1}, 0.7f);
    // The fall must be seen first. Without this wait, the next one would be met at once by a
    // player who has yet to leave the platform.
    ASSERT_TRUE(StepUntil([&] { return player.feet().y < -5; }));
    ASSERT_TRUE(StepUntil([&] { return player.feet().y > -1; }));
    StepSeconds(1);
    EXPECT_THAT(player.feet(), Near(safe, 0.05f));
}

TEST_F(GettingAbout, AHeadInAWallIsTakenOutAfterFiveSeconds)
{
    Load(R"({ "name": "Wall", "template": "common/scenery/Masonry", "position": [0, 1.5, 1.5], "scale": [3, 3, 1] })");
    // The wall's near face is at z 1, so the head ends 0.05 m inside it.
    player.MoveHeadTo({0, eyes().y, 1.05f}, 1);
    StepSeconds(1);
    EXPECT_EQ(tint().a, 1);
    // Dark comes at once but the countdown does not. It shows later, with the head still in the
    // wall, and about a second after that the player is taken out.
    EXPECT_FALSE(Find("Countdown").isActiveSelf());
    StepSeconds(3.5f);
    EXPECT_TRUE(Find("Countdown").isActiveSelf());
    EXPECT_GT(eyes().z, 0.9f);

    StepSeconds(1);
    EXPECT_LT(eyes().z, 0.1f);
    EXPECT_EQ(tint().a, 0);
    EXPECT_FALSE(Find("Countdown").isActiveSelf());
}

TEST_F(GettingAbout, AHeadLeavingAWallLeavesTheDarkOfALoadThatBeganMeanwhile)
{
    Load(R"({ "name": "Wall", "template": "common/scenery/Masonry", "position": [0, 1.5, 1.5], "scale": [3, 3, 1] })");
    player.MoveHeadTo({0, eyes().y, 1.05f}, 0.2f);
    StepSeconds(1);
    ASSERT_EQ(tint().a, 1);

    StageCheckpoint::JumpToSceneWithCheckpoint("Harbour", "Start", false);
    // Lets the load begin before the head leaves the wall. Both darken the same tint, so a head
    // that comes free must not clear what the load still needs.
    Step(2);
    player.MoveHeadTo({0, eyes().y, 0}, 0.2f);
    StepSeconds(0.5f);
    EXPECT_EQ(tint().a, 1) << "the level is unloaded in view";
    EXPECT_EQ(Arrival(), "Harbour/Start");
}

TEST_F(GettingAbout, OnAWandThePadWalksWhenPressedAndTeleportsWhenPressedAhead)
{
    player.driver().controllerModel = ControllerModel::ViveWand;
    StepSeconds(0.3f);
    // On a wand the thumb's place on the pad comes in as a stick position, which moves no one
    // until the pad is pressed as well. The same measure is then repeated with it pressed.
    EXPECT_NEAR(Pace(), 0, 0.001f);
    player.Press(ControllerButton::Stick, Hand::Left);
    EXPECT_NEAR(Pace(), 2.1f, 0.05f);

    // Held ahead on the right pad, as it is there that a press teleports.
    player.driver().hands.right.stick = {0, 1};
    player.TeleportTo({1, 0, 4});
    EXPECT_THAT(player.feet(), Near(Vec3(1, 0, 4), 0.1f));
}

TEST_F(GettingAbout, EveryControllerWithSticksHasASchemeOfItsOwnThatWalksAndTeleports)
{
    using enum ControllerModel;
    for (const auto& [model, scheme] :
         {std::pair(Index, "Sticks"), {Touch, "Touch"}, {ViveCosmos, "Cosmos"}, {ViveWave, "Wave"}}) {
        player.driver().controllerModel = model;
        StepSeconds(0.3f);
        EXPECT_TRUE(WasLogged(fmt::format("Enabled config: {}", scheme)));
        EXPECT_NEAR(Pace(), 2.1f, 0.05f) << scheme;
        // Besides testing the teleport, this brings the player back to z -2, so that each scheme
        // has the same stretch of quay ahead for its pace.
        player.TeleportTo({0, 0, -2});
        EXPECT_THAT(player.feet(), Near(Vec3(0, 0, -2), 0.1f)) << scheme;
    }
}

TEST_F(GettingAbout, WalkingStopsAsNearInSlowFramesAsInFastOnes)
{
    // Gives the distance covered after the stick is let go. Both loops count time and not frames,
    // so walking lasts 0.6 s and coming to rest 1 s whatever the frame's length.
    const auto slid = [&](float frame) {
        player.LookAt(eyes() + kForward);
        player.driver().hands.left.stick = {0, 1};
        for (int step = 0; float(step) * frame < 0.6f; ++step)
            engine().Step(frame);
        player.driver().hands.left.stick = {};
        const float from = player.feet().z;
        for (int step = 0; float(step) * frame < 1; ++step)
            engine().Step(frame);
        return player.feet().z - from;
    };
    const float smooth = slid(Time::kPhysicsStep);
    // The player does glide on a little, so the comparison that follows is not one of zero with
    // zero.
    EXPECT_GT(smooth, 0.02f);
    // Within about one slow frame's step of walking.
    EXPECT_NEAR(slid(Time::kLongestFrame), smooth, 0.07f) << "it slides on after the stick is let go";
}

// The base has booted Harbour under the headset's driver by the time this constructor runs, so the
// change to the desk happens in a running level. The player object is still used to read the feet,
// while input goes through the desk's own keys and mouse.
class GettingAboutAtADesk : public GettingAbout {
protected:
    GettingAboutAtADesk()
    {
        Rig::Get().SetDriver(desk);
        StepSeconds(0.5f);
    }

    // With 0 seconds this is a click. It also serves to let go of a key pressed earlier, with 0.6
    // s for the player or the hand to settle.
    void Hold(DeskKey key, float seconds)
    {
        desk->input.Press(key);
        StepSeconds(seconds);
        desk->input.Release(key);
        StepSeconds(0.6f);
    }

    /// Moves the mouse until the crosshair is there.
    void LookAt(Vec3 target, int frames = 40)
    {
        // Ten counts of the mouse turn the view by one degree, so sending three times the angle
        // that is left closes three tenths of it per frame. Forty frames leave next to nothing of
        // any turn. A single frame is enough for a caller that follows a moving target by calling
        // this again and again.
        for (int frame = 0; frame < frames; ++frame) {
            // Both angles are wrapped, so the view takes the short way round.
            const Vec3 turn = EulerAngles(LookRotation(target - eyes())) - PlayerRig::headset()->eulerAngles();
            desk->input.mouse = Vec2(DeltaAngle(0, turn.y), DeltaAngle(0, turn.x)) * 3.f;
            Step();
        }
    }

    void WalkTo(Vec3 place)
    {
        // Aims at eye height above the place, which keeps the view level. The direction is set
        // once and not corrected, so the way there must be straight and clear; cases go round
        // things by walking to points in between.
        LookAt(Horizontal(place) + kUp * eyes().y);
        desk->input.Press(DeskKey::Forward);
        EXPECT_TRUE(StepUntil([&] { return Length(Horizontal(place - eyes())) < 0.3f; }, 20));
        Hold(DeskKey::Forward, 0);
    }

    /// Throws a lever, as a switch is thrown: a drag upwards, of 15 degrees' look for ten frames, that the hand
    /// follows.
    void DragUp(int frames = 10)
    {
        desk->input.Press(DeskKey::Grab);
        // Gives the hand time to reach the handle and close on it. A drag begun earlier would move
        // the view before anything is held.
        StepSeconds(0.3f);
        for (int frame = 0; frame < frames; ++frame) {
            desk->input.mouse = {0, -15};
            Step();
        }
        desk->input.Release(DeskKey::Grab);
    }

    void TeleportTo(Vec3 place)
    {
        // The arc goes where the view points, so aiming comes first. The jump follows when the
        // button is let go, and Hold's closing wait covers it.
        LookAt(place);
        Hold(DeskKey::RightStickClick, 0.5f);
    }

    // Shared with the rig, so input written here is what the running game reads. It exists before
    // the constructor's body hands it over.
    std::shared_ptr<DeskPlayer> desk = std::make_shared<DeskPlayer>();
};

TEST_F(GettingAboutAtADesk, HasASchemeOfItsOwnWhoseHintsNameTheMouseAndTheKeys)
{
    EXPECT_TRUE(WasLogged("Enabled config: Desk"));
    const StringDatabase& strings = StringDatabase::instance();
    // Matching from the end of the colour tag to its close checks that the name of the key was
    // filled in and that it is coloured.
    EXPECT_THAT(strings.GetTranslation("{S003100}"), HasSubstr(">the left mouse button</color> to take it"));
    EXPECT_THAT(strings.GetTranslation("{S003120}"), HasSubstr(">the 2 key</color>"));
    EXPECT_THAT(strings.GetTranslation("{S003180}"), HasSubstr(">the 2 key</color>, aim"));
    EXPECT_THAT(strings.GetTranslation("{S003180}"), HasSubstr(">the right mouse button</color>"));

    // It walks as the sticks' scheme does.
    WalkTo({1, 0, 4});
}

TEST_F(GettingAboutAtADesk, TheQuayIsCrossedAndTheHoistIsRidden)
{
    // A short push snaps by 45 degrees. Under the smooth setting, half a second to the left then
    // turns by about 75, and 45 - 75 = -30.
    Hold(DeskKey::StickRight, 0.1f);
    EXPECT_NEAR(heading(), 45, 0.1f);
    Choose("RotationTypeSetting", 1);
    Hold(DeskKey::StickLeft, 0.5f);
    EXPECT_NEAR(heading(), -30, 3);

    WalkTo(kSeaGate);
    for (const float z : {15.f, 10.f, 5.f, 0.f, -5.f}) {
        TeleportTo({0.5f, 0, z});
        EXPECT_THAT(player.feet(), Near(Vec3(0.5f, 0, z), 0.4f));
    }

    ASSERT_TRUE(AwaitHoistAt(3) && AwaitHoistAt(0.06f));
    WalkTo(kOnTheHoist);
    ASSERT_TRUE(AwaitHoistAt(3));
    EXPECT_NEAR(player.feet().y, 3, 0.03f);
}

TEST_F(GettingAboutAtADesk, StationsAndBothResetsWork)
{
    // There is no leaning at a desk, so the wall comes to the head.
    Load(R"({ "name": "Beam", "template": "common/scenery/Masonry", "scale": [1, 0.1, 1] })");
    // The beam is 0.1 m thick and its middle 0.1 m above the eyes, so its underside is just 0.05 m
    // over them.
    Find("Beam").transform().setPosition(eyes() + kUp * 0.1f);
    StepSeconds(3);
    EXPECT_TRUE(tint().a == 1 && Find("Countdown").isActiveSelf());
    // Held for a second, this key takes the player out before the five seconds are up, so the
    // countdown must be gone and the view clear.
    Hold(DeskKey::Back, 1);
    EXPECT_TRUE(tint().a == 0 && !Find("Countdown").isActiveSelf());
    Find("Beam").Destroy();

    WalkTo({-2.8f, 0, 1});
    TeleportTo(PositionOf("Daymark") + kUp * 1.8f);
    // The teleport enters the middle one of the three stations, and the push to the right goes on
    // to the last, whose place is named Station 3.
    Hold(DeskKey::StickRight, 0.1f);
    const Vec3 station = PositionOf("Station 3/Place");
    EXPECT_THAT(player.feet(), Near(station, 0.05f));

    LookAt(eyes() + station - PositionOf("Dolphin"));
    Hold(DeskKey::Forward, 0.7f);
    ASSERT_TRUE(StepUntil([&] { return player.feet().y < -5; }));
    StepSeconds(2);
    EXPECT_THAT(player.feet(), Near(station, 0.05f));
}

TEST_F(GettingAboutAtADesk, TheFuseIsTakenAndKeptInTheHandInSlowFramesAndPutInItsSocket)
{
    const Workshop workshop(player);
    const Transform& fuse = workshop.fuse();
    WalkTo(Horizontal(workshop.At("Fuse box")) + workshop.outwards() * 0.7f);
    LookAt(fuse.position());
    // Pressed and released with no step between, so a click shorter than a frame must still count.
    // Keep holds on without a button held down.
    desk->input.Press(DeskKey::Keep);
    desk->input.Release(DeskKey::Keep);
    // Three seconds in the longest frames the engine takes, in which a carried object lags
    // furthest behind the hand and is most easily dropped.
    for (int step = 0; float(step) * Time::kLongestFrame < 3; ++step)
        engine().Step(Time::kLongestFrame);
    EXPECT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "the hand let go of it";
    EXPECT_LT(Distance(fuse.position(), PlayerRig::controller(Hand::Right)->position()), 0.1f)
        << "it is held at arm's length";

    // As it lay, it fits the socket the wrong way round, and the hand keeps it rather than drop it there.
    const Vec3 socket = workshop.At("Fuse box/Socket");
    LookAt(socket);
    // The same click that lets go of a thing over its socket must do nothing here, since the fuse
    // lies the wrong way round in the hand.
    desk->input.Press(DeskKey::Grab);
    desk->input.Release(DeskKey::Grab);
    StepSeconds(1);
    ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "a fuse the wrong way round was let fall";
    EXPECT_LT(Distance(fuse.position(), PlayerRig::controller(Hand::Right)->position()), 0.1f);

    // Stood up with the wrist and put in the socket, where it is let go before the hand turns it out again.
    desk->input.Press(DeskKey::TurnWrist);
    // While this key is held the mouse turns the wrist. The fuse then stands upright, as the
    // socket needs it.
    for (int frame = 0; frame < 20; ++frame) {
        desk->input.mouse = {-30, 0};
        Step();
    }
    desk->input.Release(DeskKey::TurnWrist);
    LookAt(socket);
    EXPECT_TRUE(desk->seesHandyThing()) << "the crosshair does not mark the socket";
    desk->input.Press(DeskKey::Grab);
    desk->input.Release(DeskKey::Grab);
    for (int frame = 0; frame < int(2 / Time::kLongestFrame); ++frame)
        engine().Step(Time::kLongestFrame);
    // An empty hand could mean that the fuse was dropped, and a fuse near the socket that it is
    // still held there. The two checks together show that the socket took it.
    EXPECT_FALSE(InteractGrab::Of(Hand::Right)->grabbedObject());
    EXPECT_LT(Distance(fuse.position(), socket), 0.03f) << "it was not taken by the socket";
}

TEST_F(GettingAboutAtADesk, TheWheelPullsTheDrawerOutAndPushesItInFromBesideTheCabinet)
{
    const Workshop workshop(player);
    auto& drawer = Find<ArtificialSlider>("Workshop/Cabinet/Drawer");
    drawer.setLocked(false);
    const Vec3 side = workshop.Part("").right();
    // Stands 0.75 m to the side of the cabinet and a little before it, so that the drawer slides
    // across the view and not towards the player.
    WalkTo(Horizontal(workshop.At("Cabinet")) - side * 0.75f + workshop.outwards() * 0.3f);
    LookAt(workshop.At("Cabinet/Drawer", {0, 0, -0.29f}));
    // A product over 0.8 means the view is within about 37 degrees of the cabinet's side. The sign
    // worked out for the wheel below relies on that.
    ASSERT_GT(Dot(Normalised(Horizontal(PlayerRig::headset()->forward())), side), 0.8f)
        << "the drawer does not run across the view";
    // Across the view, the wheel turned forward moves the drawer to the right.
    const float out = Dot(workshop.outwards(), PlayerRig::headset()->right()) > 0 ? 1.f : -1.f;

    desk->input.Press(DeskKey::Grab);
    StepSeconds(0.5f);
    // Gives the wheel one notch at a time, with 0.15 s for the drawer to follow, and its direction
    // by the sign of the number.
    const auto Turn = [&](float notches) {
        for (int notch = 0; notch < int(std::abs(notches)); ++notch) {
            desk->input.wheel = notches > 0 ? 1 : -1;
            StepSeconds(0.15f);
        }
        StepSeconds(0.5f);
        EXPECT_EQ(InteractGrab::Of(Hand::Right)->grabbedObject(), &drawer.GetControlInteractableObject())
            << "the hand slipped off";
    };
    // The value runs from 0, fully out, to 1, fully in. Two notches are half the travel, so four
    // are all of it, and six check that the drawer stops at its end with the hand still on it.
    Turn(6 * out);
    EXPECT_NEAR(drawer.GetNormalizedValue(), 0, 0.01f) << "it was not pulled all the way out";
    desk->input.Release(DeskKey::Grab);
    StepSeconds(1);
    EXPECT_TRUE(Find<Interaction>("Workshop/Cabinet/Drawer").isInteractionComplete()) << "it did not stay open";
    desk->input.Press(DeskKey::Grab);
    StepSeconds(0.5f);
    Turn(-2 * out);
    EXPECT_NEAR(drawer.GetNormalizedValue(), 0.5f, 0.05f) << "two notches are not half of its travel";
    Turn(-4 * out);
    EXPECT_NEAR(drawer.GetNormalizedValue(), 1, 0.01f) << "it was not pushed all the way in";
    desk->input.Release(DeskKey::Grab);
}

TEST_F(GettingAboutAtADesk, TheDoorIsWalkedToStraightFromBeforeTheOpenDrawerAndSafe)
{
    const Workshop workshop(player);
    auto& drawer = Find<ArtificialSlider>("Workshop/Cabinet/Drawer");
    drawer.setLocked(false);
    drawer.SetValue(-0.32f);
    StepSeconds(0.5f);
    ASSERT_NEAR(drawer.GetNormalizedValue(), 0, 0.01f);
    // The safe's door stands wide open and the drawer is out, so both reach into the room. WalkTo
    // goes in straight lines and fails after 20 s if either one holds the player up.
    workshop.Part("Safe/Door").setLocalEulerAngles({0, 110, 0});
    WalkTo(Horizontal(workshop.At("Safe")) + workshop.outwards() * 0.6f);
    WalkTo(Horizontal(workshop.At("Doorway")) + workshop.outwards() * 0.3f);
}

/// Where the multi-tool's beam leaves it, in its own space.
constexpr Vec3 kBeamFrom{0, 0.066f, 0.16f};

TEST_F(GettingAboutAtADesk, AFloorTileIsWalkedOnAndNotOfferedToTheHand)
{
    Travel("Pumphouse", "Grid");
    StepSeconds(1);
    LookAt(Find("Floor grid/Tile A2").transform().position());
    EXPECT_FALSE(desk->seesHandyThing());
}

TEST_F(GettingAboutAtADesk, TheToolIsDrawnFromTheBeltAndWorksTheTargetAtTheCrosshair)
{
    Travel("Harbour", "Workbench");
    StepSeconds(1);
    const Workshop workshop(player);
    Transform& target = workshop.Part("Target");
    target.object().SetActive(true);
    // Finds where a line meets the target's plane: the distance to the plane along its normal,
    // divided by how much of the direction runs along that normal. Beam and crosshair start from
    // different points, so they are compared where they land, in metres.
    const auto OnTarget = [&](Vec3 from, Vec3 along) {
        return from + along * Dot(target.position() - from, target.forward()) / Dot(along, target.forward());
    };
    Interaction& worked = Find<Interaction>("Workshop/Target");
    // The tool is held to one side of the eyes, so a beam set for one distance would miss the
    // crosshair at another. Two distances show that it is aimed anew.
    for (const float metres : {1.8f, 1.f}) {
        SCOPED_TRACE(metres);
        WalkTo(Horizontal(target.position()) + workshop.outwards() * metres);
        Hold(DeskKey::RightTwo, 0);
        ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "the belt gave the hand nothing";
        LookAt(target.position());
        desk->input.Press(DeskKey::Use);
        EXPECT_TRUE(StepUntil([&] { return worked.isInteractionComplete(); }, 5));
        const Transform& tool = InteractGrab::Of(Hand::Right)->grabbedObject()->transform();
        EXPECT_THAT(OnTarget(tool.TransformPoint(kBeamFrom), tool.forward()),
                    Near(OnTarget(eyes(), PlayerRig::headset()->forward()), 0.015f))
            << "the beam runs where the crosshair points";
        desk->input.Release(DeskKey::Use);
        StepSeconds(0.5f);
        // The target has been worked by now, so it is reset and its collider put back on for the
        // second pass, at the shorter distance.
        worked.Reset();
        target.object().GetComponent<Collider>()->setEnabled(true);
        // The same key that drew the tool puts it away, and the next pass expects to draw it
        // again.
        Hold(DeskKey::RightTwo, 0);
        EXPECT_FALSE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "it went back to the belt";
    }
}

TEST_F(GettingAboutAtADesk, TheBlasterIsTakenFromTheRackAndHitsWhatTheCrosshairIsOn)
{
    Travel("Foundry", "Fight");
    StepSeconds(0.5f);
    LookAt(PositionOf("Arena/Blaster"));
    ASSERT_TRUE(desk->seesHandyThing());
    desk->input.Press(DeskKey::Grab);
    desk->input.Release(DeskKey::Grab);
    StepSeconds(0.5f);
    ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "the hand did not take the blaster";

    // The robot hovers about, and for a while a mould may stand in the way.
    const HealthBar& robot = Find<HealthBar>("Arena/Robot");
    const Transform& muzzle = FindComponent<PlayerWeaponFire>()->transform();
    const float before = robot.hitPoints();
    desk->input.Press(DeskKey::Use);
    float worstAim = 0;
    // Four seconds at 72 frames each, or less, as the first hit ends it.
    for (int frame = 0; frame < 4 * 72 && robot.hitPoints() == before; ++frame) {
        // One frame's worth of turning at a time, so that the view keeps after the robot as it
        // moves. The first frames are left out of the worst aim, since the view is still coming
        // round from the rack.
        LookAt(PositionOf("Arena/Robot/Core"), 1);
        if (frame > 10)
            worstAim = std::max(worstAim, Angle(muzzle.forward(), PositionOf("Arena/Robot/Core") - muzzle.position()));
    }
    desk->input.Release(DeskKey::Use);
    EXPECT_LT(worstAim, 2) << "the blaster does not point where the crosshair is";
    EXPECT_LT(robot.hitPoints(), before) << "four seconds of fire at the robot did not hit it";
}

TEST_F(GettingAboutAtADesk, TheFoundrysFightIsWonFromBehindTheFirstMould)
{
    Travel("Foundry", "Fight");
    StepSeconds(0.5f);
    const Vec3 rack = PositionOf("Arena/Blaster");
    WalkTo(rack + Vec3(-0.9f, 0, -0.5f));
    LookAt(rack);
    ASSERT_TRUE(desk->seesHandyThing());
    Hold(DeskKey::Grab, 0);
    ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "the hand did not take the blaster";

    // Through the gap beside the rack, and along behind the mould, facing the arena.
    WalkTo({-6.4f, 0, 35.9f});
    LookAt(eyes() + kForward);
    // Steps sideways while facing the arena, so x grows and z should stay at 35.9, behind the
    // mould.
    desk->input.Press(DeskKey::Right);
    ASSERT_TRUE(StepUntil([&] { return eyes().x > -4.6f; }, 5));
    Hold(DeskKey::Right, 0);
    ASSERT_NEAR(eyes().z, 35.9f, 0.2f) << "the player did not stay behind the mould";

    // Crouched there, the player is out of the enemies' fire, and gets their breath back.
    const HealthBar& self = *HealthBar::playerHealthBar();
    desk->input.Press(DeskKey::Crouch);
    StepSeconds(10);
    desk->input.Release(DeskKey::Crouch);
    EXPECT_EQ(self.hitPoints(), self.fullHitPoints()) << "the mould does not hide a crouching player";

    // The nearest enemy that stands is shot at until the blaster overheats, and then the player crouches behind the
    // mould until it has cooled.
    std::vector<Ref<HealthBar>> enemies;
    // An enemy's object may go away when it falls, so the list holds references that can turn
    // empty. Gone and dead both count as down in what follows.
    for (std::string_view name : {"Arena/Robot", "Arena/Shooter 1", "Arena/Shooter 2"})
        enemies.emplace_back(&Find<HealthBar>(name));
    const PlayerWeaponFire& blaster = *FindComponent<PlayerWeaponFire>();
    const Object& won = Find("Exit/Lamp/Clear");
    int frames = 0, crouches = 0;
    for (; !won.isActiveSelf(); ++frames) {
        // Checked at the top of each pass, which is one frame long, as LookAt is called for a
        // single frame. At 72 frames a second the limit comes to three minutes.
        ASSERT_TRUE(self.alive()) << "the player died after " << frames / 72 << " seconds of the fight";
        ASSERT_LT(frames, 180 * 72) << "enemies still stand after three minutes";
        const HealthBar* nearest = nullptr;
        for (const Ref<HealthBar>& bar : enemies)
            if (bar && !bar->dead() &&
                (!nearest ||
                 Distance(bar->transform().position(), eyes()) < Distance(nearest->transform().position(), eyes())))
                nearest = bar.get();
        // With no enemy left the way out may still take a while to open, so the loop goes on
        // stepping until its lamp is lit.
        if (!nearest) {
            desk->input.Release(DeskKey::Use);
            Step();
            continue;
        }
        // A shooter's eye, and the robot's core, are what stand out to aim at.
        const Object* head = nearest->object().FindChild("Head");
        LookAt((head ? *head : *nearest->object().FindChild("Core")).transform().position(), 1);
        desk->input.Press(DeskKey::Use);
        if (blaster.overheated()) {
            ++crouches;
            // Fire stops before the player ducks. The next pass presses the key again once the
            // blaster has cooled.
            desk->input.Release(DeskKey::Use);
            desk->input.Press(DeskKey::Crouch);
            while (blaster.overheated()) {
                ASSERT_TRUE(self.alive()) << "the player died crouching behind the mould";
                Step();
                // This inner loop steps by itself, so it has to count its frames too, or the time
                // limit and the recorded seconds would leave out the crouching.
                ++frames;
            }
            desk->input.Release(DeskKey::Crouch);
        }
    }
    desk->input.Release(DeskKey::Use);
    EXPECT_EQ(std::ranges::count_if(enemies, [](const Ref<HealthBar>& bar) { return bar && !bar->dead(); }), 0)
        << "the way out opened while an enemy still stood";
    EXPECT_GT(crouches, 0) << "the blaster never overheated";
    RecordProperty("seconds", frames / 72);
    RecordProperty("crouches", crouches);
}

TEST_F(GettingAboutAtADesk, ALeverIsThrownByOneDragWhereverItsHandleIsTaken)
{
    // From the pivot's end of the handle to its knob. Held near the pivot, a hand carried up with the look would pass
    // over the pivot and bring the lever back down.
    for (const float along : {-0.06f, -0.1f, -0.14f, -0.2f}) {
        // Travelling there again puts the lever back down for the next place along the handle.
        Travel("Harbour", "Workbench");
        StepSeconds(0.5f);
        const Transform& lever = Find("Workshop/Switch/Lever").transform();
        LookAt(lever.TransformPoint({0, along, 0}));
        ASSERT_TRUE(desk->seesHandyThing()) << along;
        // Sixteen frames of 1.5 degrees each make a look of 24 degrees, more than the usual 15.
        DragUp(16);
        StepSeconds(0.5f);
        EXPECT_EQ(lever.object().GetComponent<DRELK_ArtificialRotator>()->GetNormalizedValue(), 1) << along;
        EXPECT_TRUE(Find("Workshop/Fuse box/Power lamp/Lit").isActiveSelf()) << along;
    }
}

TEST_F(GettingAboutAtADesk, TheMemoryGameIsWonByDraggingItsLeversUp)
{
    // The game begins where the player stands at its checkpoint, with the board in front.
    Travel("Pumphouse", "Memory");
    // Ten frames instead of the usual forty, since the game is already under way and its first
    // sequence is about to be watched.
    LookAt(PositionOf("Memory game/Board"), 10);
    for (int round = 0; round < 3; ++round) {
        const std::vector<int> sequence = WatchMemorySequence(player);
        // The sequences grow by one each round: 2, 3 and then 4 levers.
        ASSERT_EQ(sequence.size(), size_t(round + 2)) << "round " << round;
        for (const int control : sequence) {
            const Transform& lever = MemoryLever(control);
            LookAt(lever.TransformPoint({0, -0.17f, 0}));
            ASSERT_TRUE(desk->seesHandyThing()) << "lever " << control;
            DragUp();
            StepSeconds(0.5f);
        }
        StepSeconds(0.5f);
    }
    StepSeconds(1.5f);
    EXPECT_TRUE(Find("Memory game/Done lamp").FindChild("Lit")->isActiveSelf()) << "the game was not won";
}

TEST_F(GettingAboutAtADesk, TheVaultsCrankIsWoundWhileThePlayerWatchesAndTheLiftsLeverIsPulled)
{
    Travel("Vault", "Lift");
    StepSeconds(0.5f);
    const Transform& crank = Find("Generator/Crank").transform();
    const Vec3 vault(0, 1.5f, 9);
    // The suits wake once the player on the lift has looked into the vault, past the hands at rest.
    WalkTo({0, 0, 0});
    LookAt(vault);
    ASSERT_TRUE(StepUntil([&] { return Find("Statue game").isActiveInHierarchy(); }, 3));
    LookAt(crank.TransformPoint({0.13f, 0.27f, 0}));
    ASSERT_TRUE(desk->seesHandyThing());
    // One click of Keep holds the crank without a button held down, and a second one below lets go
    // of it. In between the mouse is free to turn the view.
    Hold(DeskKey::Keep, 0);
    ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "the hand did not take the crank";

    // The head turns to the far end of the vault, and the hand stays on the handle. A wheel turned ten notches a
    // second winds it fast enough to charge the generator.
    LookAt(vault);
    ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "looking away let go of the crank";
    // At most 60 notches of 0.1 s, so the generator has six seconds of winding in which to charge.
    for (int notch = 0; notch < 60 && !Find("Generator/Charged").isActiveSelf(); ++notch) {
        desk->input.wheel = 1;
        StepSeconds(0.1f);
    }
    EXPECT_TRUE(Find("Generator/Charged").isActiveSelf()) << "the generator never charged";
    EXPECT_LT(Angle(PlayerRig::headset()->forward(), vault - eyes()), 5) << "the player looked away from the vault";
    Hold(DeskKey::Keep, 0);

    // The lever rides on the lift, and is no part of its floor. Taken by the end of its handle nearest the pivot, which
    // a hand carried up with the look would pass over.
    ASSERT_TRUE(StepUntil([&] { return Find("Lift/Platform/Ready/Green").isActiveInHierarchy(); }, 40));
    const Transform& lever = Find("Lift/Platform/Lever/Lever").transform();
    LookAt(lever.TransformPoint({0, -0.06f, 0}));
    ASSERT_TRUE(desk->seesHandyThing()) << "the lift's lever is not offered to the hand";
    DragUp();
    EXPECT_TRUE(StepUntil([&] { return player.feet().y > 4; }, 20)) << "the lift never rose";
    // The level's message about a destroyed object comes as it closes, so quitting has to precede
    // taking the errors.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Gameobject destroyed!")));
}

TEST_F(GettingAboutAtADesk, TheSuitsWakeOnceThePlayerOnTheLiftLooksIntoTheVaultThoughALittleDown)
{
    // A player who steps onto the lift seeing the vault's floor run to its far end in the middle of the screen, or
    // looking down a little further.
    for (const float down : {8.f, 15.f}) {
        SCOPED_TRACE(down);
        // Goes through the other checkpoint first, so that the second pass begins with a vault
        // whose suits are not awake.
        Travel("Vault", "Start");
        StageCheckpoint::JumpToSceneWithCheckpoint("Vault", "Lift", true);
        // Stops at the very step in which the checkpoint becomes current, before a level look from
        // the lift has had time to wake the suits.
        ASSERT_TRUE(StepUntil([] {
            const StageCheckpoint* at = StageCheckpoint::currentCheckpoint();
            return at && at->name() == "Lift";
        }));
        // At ten counts a degree, 80 turn the view down by 8 degrees and 150 by 15.
        desk->input.mouse = {0, down * 10};
        Step();
        ASSERT_FALSE(Find("Statue game").isActiveInHierarchy()) << "the look was taken before the player looked down";
        ASSERT_NEAR(PlayerRig::headset()->eulerAngles().x, down, 0.5f);
        EXPECT_TRUE(StepUntil([&] { return Find("Statue game").isActiveInHierarchy(); }, 3));
    }
    Quit();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Gameobject destroyed!")));
}

TEST_F(GettingAboutAtADesk, EachNotchOfTheWheelWindsAMirrorOnByAClickTheSameWay)
{
    Travel("Pumphouse", "Lenses");
    StepSeconds(0.5f);
    const Transform& head = Find("Light path/East mirror/Head").transform();
    const Vec3 hub = PositionOf("Light path/East mirror/Head/Wheel");
    WalkTo({0.8f, 0, 5.5f});
    WalkTo(Horizontal(hub) + Vec3(0.4f, 0, -0.6f));
    LookAt(hub - kForward * 0.2f);
    desk->input.Press(DeskKey::Grab);
    StepSeconds(0.3f);
    const float from = head.localEulerAngles().y;
    float turned = 0;
    for (int notch = 1; notch <= 6; ++notch) {
        desk->input.wheel = 1;
        StepSeconds(0.15f);
        const float now = DeltaAngle(from, head.localEulerAngles().y);
        // Each click is measured from the last one, so a notch that turned too far can't make up
        // for one that did nothing. Six of them come to 90 degrees, which is far from where the
        // angle would wrap.
        EXPECT_NEAR(now - turned, -15, 2) << "notch " << notch << " did not wind it on by a click";
        turned = now;
    }
    desk->input.Release(DeskKey::Grab);
}

TEST_F(GettingAboutAtADesk, TheMirrorsAreWoundRoundByTheWheelAndLightTheWayOut)
{
    Travel("Pumphouse", "Lenses");
    StepSeconds(0.5f);
    // A player winds a wheel round until the beam falls where they want it: here, by as much as is known to work. The
    // wheel turned forward moves the near side of the mirror's wheel to the right, and so turns it anticlockwise as
    // seen from above.
    const auto Turn = [&](const std::string& mirror, float degrees) {
        SCOPED_TRACE(mirror);
        const Transform& head = Find(mirror + "/Head").transform();
        const Vec3 hub = PositionOf(mirror + "/Head/Wheel");
        WalkTo(Horizontal(hub) + Vec3(0.4f, 0, -0.6f));
        // Aims at the near side of the wheel and not its hub, as that is the part the hand moves
        // to the right or left.
        LookAt(hub - kForward * 0.2f);
        ASSERT_TRUE(desk->seesHandyThing());
        const float from = head.localEulerAngles().y;
        desk->input.Press(DeskKey::Grab);
        StepSeconds(0.3f);
        // Each notch turns it by one click of its ratchet.
        for (int notch = 0; notch < int(std::round(std::abs(degrees) / 15)); ++notch) {
            desk->input.wheel = degrees > 0 ? -1.f : 1.f;
            StepSeconds(0.15f);
        }
        desk->input.Release(DeskKey::Grab);
        StepSeconds(0.5f);
        EXPECT_NEAR(DeltaAngle(from, head.localEulerAngles().y), degrees, 8) << "the wheel did not turn as far";
    };
    // These stops in between lead round what stands in the hall, since WalkTo keeps to a straight
    // line.
    WalkTo({0.8f, 0, 2});
    Turn("Light path/First mirror", 64);
    WalkTo({0.8f, 0, 2.5f});
    WalkTo({0.8f, 0, 5.5f});
    Turn("Light path/West mirror", 41);
    Turn("Light path/East mirror", -48);
    WalkTo({1, 0, 4.5f});
    EXPECT_TRUE(StepUntil([&] { return Find("Hall/Exit/Lamp/Lit").isActiveSelf(); }, 6)) << "the way out did not open";
}

TEST_F(GettingAboutAtADesk, AnIngotThrownFromTheDeskLuresTheFoundrysPourer)
{
    Travel("Foundry", "Start");
    StepSeconds(0.5f);
    const Transform& ingot = Find("Ingots/Ingot 1").transform();
    WalkTo(Horizontal(ingot.position()) + Vec3(0.6f, 0, -0.5f));
    LookAt(ingot.position());
    ASSERT_TRUE(desk->seesHandyThing());
    Hold(DeskKey::Grab, 0);
    ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject()) << "the hand did not take the ingot";

    // Thrown high over the casting bank, once the pourer is at the near end of its line.
    const Transform& pourer = Find("Loaders/Pourer").transform();
    // The throw is timed by the pourer's round: near the west end of its line and facing within
    // about 18 degrees of -z. Elsewhere on its way, the same throw could land out of its notice.
    ASSERT_TRUE(StepUntil(
        [&] {
            return Distance(pourer.position(), PositionOf("Paths/Pour line/West")) < 0.3f &&
                   pourer.forward().z < -0.95f;
        },
        30));
    // A throw goes where the view points, so the look is aimed well above the place where the
    // ingot should come down.
    LookAt({-1, 5, 10});
    Hold(DeskKey::Throw, 0);
    EXPECT_FALSE(InteractGrab::Of(Hand::Right)->grabbedObject());
    EXPECT_TRUE(
        StepUntil([&] { return Find<StealthAgent>("Loaders/Pourer").description() == "Investigate: Ingot 1"; }, 8))
        << "the pourer did not come to look; the ingot fell at " << ingot.position().x << ", " << ingot.position().z;
}

TEST_F(GettingAboutAtADesk, TheShipsBellIsRungAtTheEndWithTheWheel)
{
    Travel("Harbour", "Return");
    LookAt(PositionOf("Sea door/Chart room/Guide"));
    StepSeconds(2);
    LookAt(PositionOf("Sea door/Chart room/Road chart/Ring dark"));
    StepSeconds(2);
    const Transform& clapper = Find("Sea door/Chart room/Ship's bell/Clapper").transform();
    WalkTo(clapper.position() - Horizontal(clapper.forward()) * 0.45f);
    const AudioSource& bell = Find<AudioSource>("Sea door/Chart room/Ship's bell/Bell");
    // The rope hangs still until the guide asks for the bell, so a player who is early lets go and tries again.
    for (int tries = 0; tries < 30 && !bell.isPlaying(); ++tries) {
        // Looks for the rope afresh on each try, as the pull before may have left it swinging.
        LookAt(clapper.TransformPoint({0, -0.42f, 0}));
        desk->input.Press(DeskKey::Grab);
        StepSeconds(0.3f);
        for (int notch = 0; notch < 2; ++notch) {
            desk->input.wheel = 1;
            StepSeconds(0.15f);
        }
        desk->input.Release(DeskKey::Grab);
        StepSeconds(1);
    }
    EXPECT_TRUE(bell.isPlaying()) << "the bell never rang";
}

TEST_F(GettingAboutAtADesk, LooksLevelWhereverACheckpointPutsThePlayer)
{
    // As after a click low on the title's menu, or a death with the eyes on the floor.
    desk->input.mouse = {0, 400};
    Step();
    // 400 counts are 40 degrees, and looking down by that much gives a y of about -0.64. Without
    // this check, a view that was level all along would pass the test.
    ASSERT_LT(PlayerRig::headset()->forward().y, -0.5f);
    Travel("Harbour", "Workbench");
    EXPECT_NEAR(PlayerRig::headset()->forward().y, 0, 0.01f);
}

TEST_F(GettingAboutAtADesk, SeesFromAStandingHeightWhicheverPlayPositionIsChosen)
{
    // A desk player sits, and may well say so; the desk's eyes are a standing player's all the same.
    const float standing = eyes().y;
    // Option 0 is the seated one, which in a headset raises the lantern stand to 1.35 m. At a desk
    // both the eyes and the stand must stay as they were.
    Choose("PlayPositionSetting", 0);
    StepSeconds(0.5f);
    EXPECT_NEAR(eyes().y, standing, 0.01f);
    EXPECT_NEAR(PositionOf("Lantern stand/Post").y, 0.9f, 0.001f) << "it is raised as for a seated reach";
}

}
}
