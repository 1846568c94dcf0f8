#include "Road.h"

#include "engine/sound/AudioSource.h"
#include "game/core/loading/LoadGameScene.h"

namespace qel {
namespace {

/// Walks up to the ship's bell and swings its rope until it rings. The rope hangs still until the guide asks for the
/// bell, so a player who is early lets go and tries again.
void RingTheShipsBell(Road& road)
{
    const Transform& clapper = road.Find("Sea door/Chart room/Ship's bell/Clapper").transform();
    ASSERT_TRUE(road.player.WalkTo(clapper.position() - Horizontal(clapper.forward()) * 0.45f, 10));
    road.player.LookAt(clapper.position());
    for (int tries = 0; tries < 30; ++tries) {
        road.player.Grab(clapper.TransformPoint({0, -0.42f, 0}));
        ScriptedPlayer::driver().TakePulses();
        road.player.Turn(clapper.position(), clapper.right(), 36);
        const bool swung = Dot(clapper.up(), kUp) < std::cos(Radians(25.f));
        const std::vector<ScriptedDriver::Pulse> pulses = ScriptedPlayer::driver().TakePulses();
        road.player.LetGo();
        road.player.Reach(road.player.handPose().position - Horizontal(clapper.forward()) * 0.25f);
        if (swung) {
            EXPECT_TRUE(std::ranges::any_of(pulses, [](const ScriptedDriver::Pulse& pulse) {
                return pulse.hand == ScriptedPlayer::kMainHand && pulse.strength > 0.6f;
            })) << "the clapper's strike is felt in the hand";
            return;
        }
        road.player.Wait(1);
    }
    FAIL() << "the bell never rang";
}

}

std::vector<Road::Leg> EndingLegs()
{
    // Back in the chart room, the guide has its say and the chart lights up. Then the guide asks for the ship's bell,
    // and its ring takes the game back to the title.
    return {{"Harbour/Return", [](Road& road) {
                 road.player.LookAt(road.Find("Sea door/Chart room/Guide").transform().position());
                 road.player.Wait(2);
                 road.player.LookAt(road.Find("Sea door/Chart room/Road chart/Ring dark").transform().position());
                 road.player.Wait(2);
                 ASSERT_NO_FATAL_FAILURE(RingTheShipsBell(road));

                 // It rings out while the view goes black, and only then does the harbour go.
                 EXPECT_TRUE(road.Find<AudioSource>("Sea door/Chart room/Ship's bell/Bell").isPlaying());
                 EXPECT_TRUE(road.StepUntil([] { return Road::tint().a == 1; }, 5)) << "the view never went black";
                 EXPECT_FALSE(LoadGameScene::instance()->isBusy()) << "the title is on its way while the room shows";
                 road.ReachCheckpoint("Frontend/Start", 30);
             }}};
}

}
