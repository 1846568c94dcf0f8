#include "Road.h"
#include "support/Workshop.h"

#include "engine/render/lighting/Environment.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/state/GameState.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "game/text/hints/HintSystem.h"
#include "toolkit/rig/PlayerRig.h"

#include <set>

namespace qel {
namespace {

/// The harbour's own stretches: the workshop from the quay to the door into the pumphouse, and the chart room's ending.
class Harbour : public Road {
protected:
    /// Plays them from the first, quitting and continuing at each checkpoint on the way.
    void PlayWithContinues(const std::vector<Leg>& legs)
    {
        for (size_t i = 0; i < legs.size(); ++i) {
            ASSERT_EQ(checkpoint(), legs[i].from);
            Picture(int(i));
            if (i > 0) {
                ASSERT_EQ(QuitAndContinue(), legs[i].from);
            }
            ASSERT_NO_FATAL_FAILURE(legs[i].play(*this)) << "on the way from " << legs[i].from;
        }
    }

    const std::string& guideVideo() { return Find<VaskVideoPlayer>("Sea door/Chart room/Guide").videoFile(); }
};

TEST_F(Harbour, TheWorkshopIsPlayedFromTheQuayToThePumphouseWithAContinueAtEachCheckpoint)
{
    Boot("Harbour");
    PlayWithContinues(HarbourLegs());
    EXPECT_EQ(QuitAndContinue(), "Pumphouse/Start");
}

TEST_F(Harbour, TheTideBellRungAfterTheWorkshopIsBegunKeepsTheWorkshopsCheckpoint)
{
    Boot("Harbour");
    const Workshop workshop(player);
    ASSERT_NO_FATAL_FAILURE(workshop.PullTool());
    player.Wait(1);
    workshop.HolsterTool();
    ReachCheckpoint("Harbour/Workbench", 10);

    ASSERT_TRUE(player.WalkTo({1.5f, 0, 4}));
    ASSERT_TRUE(player.WalkTo({0.5f, 0, 20}));
    ASSERT_TRUE(StepUntil([] { return GameState::instance()->Get("TideBellRung", false).flag(); }, 10));
    player.Wait(6);
    EXPECT_EQ(checkpoint(), "Harbour/Workbench");
    EXPECT_EQ(QuitAndContinue(), "Harbour/Workbench") << "the tool is back in its rack";
}

TEST_F(Harbour, TheChartRoomHasItsOwnAirFromTheMomentThePlayerIsBackAndNoBlinkOnTheWayIn)
{
    Boot();
    Travel("Harbour", "Return");
    player.Wait(2);
    EXPECT_EQ(Environment::Current().fog.end, 40) << "the quay's air in the room";

    // Into the room from its threshold, where the player arrives.
    float darkest = 0;
    const Vec3 in = player.feet() + Horizontal(PlayerRig::headset()->forward()) * 2.f;
    for (int frame = 0; frame < 3 * 72; ++frame) {
        player.driver().hands.left.stick = {0, 0.6f};
        Step();
        darkest = std::max(darkest, tint().a);
        if (Length(Horizontal(in - player.feet())) < 0.3f)
            break;
    }
    player.PushStick({}, 0);
    player.Wait(1);
    darkest = std::max(darkest, tint().a);
    EXPECT_EQ(darkest, 0) << "the view blinked on the way in";
    EXPECT_EQ(Environment::Current().fog.end, 40);
}

TEST_F(Harbour, AContinueFindsTheSeaGateLitAndTheTideBellStillOnceItHasRung)
{
    const std::vector<Leg> legs = HarbourLegs();
    Boot("Harbour");
    ASSERT_NO_FATAL_FAILURE(legs[0].play(*this));
    ASSERT_NO_FATAL_FAILURE(legs[1].play(*this));
    ASSERT_EQ(QuitAndContinue(), "Harbour/Workbench");
    player.Wait(2);
    EXPECT_TRUE(Find("Sea wall/Gate lamps").isActiveInHierarchy()) << "seen from the workshop";

    // Back by the bell, which has nothing more to say: up the quay from out of its hearing, and on to it.
    const AudioSource& bell = Find<AudioSource>("Sea wall/Bell frame/Bell");
    ASSERT_TRUE(player.WalkTo({1.5f, 0, 4}));
    ASSERT_TRUE(player.WalkTo({0.5f, 0, 13}));
    player.LookAt({0.5f, 1.6f, 23});
    bool rang = false;
    for (int frame = 0; frame < 10 * 72 && player.feet().z < 20; ++frame) {
        player.driver().hands.left.stick = {0, 0.6f};
        Step();
        rang = rang || bell.isPlaying();
    }
    player.PushStick({}, 0);
    ASSERT_GE(player.feet().z, 20);
    for (int frame = 0; frame < 6 * 72; ++frame) {
        Step();
        rang = rang || bell.isPlaying();
    }
    EXPECT_FALSE(rang);
    EXPECT_TRUE(Find("Sea wall/Gate lamps").isActiveInHierarchy());
    EXPECT_EQ(checkpoint(), "Harbour/Workbench");
}

TEST_F(Harbour, BackFromTheVaultTheQuayIsAsThePlayerLeftItAndAsksNothingMore)
{
    Boot();
    Travel("Harbour", "Return");
    player.Wait(2);

    // Out of the chart room onto the quay, the way the player came in.
    const Vec3 out = player.feet() - Horizontal(PlayerRig::headset()->forward()) * 3.f;
    player.LookAt(out + Vec3(0, 1.6f, 0));
    player.PushStick({0, 0.8f}, 3);
    ASSERT_THAT(HintSystem::instance()->insideZoneList(), IsEmpty()) << "out on the quay";

    std::set<std::string> asked;
    for (int second = 0; second < 90; ++second) {
        player.Wait(1);
        for (const HintSystem::OpenHintPtr& hint : HintSystem::instance()->openHint())
            asked.insert(hint->hintData->name);
    }
    EXPECT_THAT(asked, testing::Each("Bell")) << "only the ending's own hint";
    EXPECT_FALSE(Find("Multi-tool").isActiveInHierarchy()) << "the player took it with them";
    EXPECT_TRUE(Find("Sea wall/Gate lamps").isActiveInHierarchy()) << "the tide bell rang long ago";
}

TEST_F(Harbour, TheChartRoomPlaysTheEndingAndGoesBackToTheTitle)
{
    // The vault's lift arrives here.
    Boot("Vault");
    for (const Leg& leg : VaultLegs())
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
    EXPECT_EQ(QuitAndContinue(), "Harbour/Return");
    EXPECT_TRUE(Find("Sea door/Chart room").isActiveInHierarchy()) << "the player arrives inside";
    EXPECT_FALSE(Find("Sea door/Hider").isActiveInHierarchy());
    EXPECT_THAT(HintSystem::instance()->insideZoneList(), ElementsAre("Chart room"))
        << "the workshop's hints keep still";
    EXPECT_TRUE(Find("Sea door/Chart room/Road chart/Ring dark").isActiveInHierarchy()) << "not yet finished";
    EXPECT_FALSE(Find("Sea door/Chart room/Road chart/1").isActiveSelf());

    // The guide's face talks while it speaks, and the chart lights up after its first line.
    EXPECT_TRUE(StepUntil([&] { return guideVideo() == "GuideTalk"; }, 5));
    EXPECT_TRUE(StepUntil([&] { return guideVideo() == "Guide"; }, 20));
    EXPECT_TRUE(StepUntil([&] { return Find("Sea door/Chart room/Road chart/4").isActiveSelf(); }, 5));

    // Then the guide asks for the ship's bell, and reminds a player who stands about.
    const AudioSource& voice = Find<AudioSource>("Sea door/Chart room/Guide");
    const auto says = [&](std::string_view line) { return voice.isPlaying() && voice.clip->name() == line; };
    EXPECT_TRUE(StepUntil([&] { return says("FarewellBell"); }, 30));
    EXPECT_TRUE(StepUntil([&] { return says("Bell1"); }, 90));

    PlayWithContinues(EndingLegs());
    EXPECT_TRUE(WasLogged("Achievement unlocked: HARBOUR_ROAD"));

    // Once the game is finished, the chart keeps its ring lit.
    EXPECT_EQ(AtTheTitle("Continue"), "Harbour/Return");
    EXPECT_TRUE(Find("Sea door/Chart room/Road chart/Ring lit").isActiveInHierarchy());
    EXPECT_FALSE(Find("Sea door/Chart room/Road chart/Ring dark").isActiveInHierarchy());
}

}
}
