/*
 * Plays the pumphouse stretch through scripted poses and buttons and checks what the level shows
 * on the way. The legs run in order, since each starts where the one before it left the player.
 * Between legs the tests either quit and continue from the save, or play straight on to see what
 * the last played leg set off.
 */
#include "Road.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/lighting/Light.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/audio/world/SoundEffectEmitter.h"

#include <ranges>

namespace qel {
namespace {

class PumphouseStretch : public Road {
protected:
    /// What a player sees of the puzzles solved so far: each lamp, and which of the station's times is shown.
    std::map<std::string, bool> Solved()
    {
        std::map<std::string, bool> shown;
        for (std::string_view path : {"Ring lock/Lamp/Lit", "Floor grid/Done lamp/Lit", "Memory game/Done lamp/Lit",
                                      "Station/Ruined/Wreckage", "Station/Working/Machinery", "Hall/Exit/Lamp/Lit"})
            shown[std::string(path)] = Find(path).isActiveInHierarchy();
        return shown;
    }
};

TEST_F(PumphouseStretch, IsPlayedToTheFoundryAndContinuesAtEachCheckpointAsItWasReached)
{
    Boot("Pumphouse");
    int solved = 0;
    for (const Leg& leg : PumphouseLegs()) {
        ASSERT_EQ(checkpoint(), leg.from);
        const std::map<std::string, bool> reached = Solved();
        // One of the six objects must be active before anything is solved, and each leg must raise
        // the count by exactly one, so three are expected after two legs.
        EXPECT_EQ(std::ranges::count(reached, true, &decltype(reached)::value_type::second), solved + 1)
            << "at " << leg.from;
        ASSERT_EQ(QuitAndContinue(), leg.from);
        EXPECT_EQ(Solved(), reached) << "continued at " << leg.from;
        // An ASSERT that fails inside a leg only returns from the leg's own function; this wrapper
        // ends the test too, before a later leg starts from the wrong place.
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
        ++solved;
    }
    EXPECT_EQ(checkpoint(), "Foundry/Start");
}

TEST_F(PumphouseStretch, ACrossedFloorGridStaysCrossedWhenItIsWalkedOnAgainAfterAContinue)
{
    const std::vector<Leg> legs = PumphouseLegs();
    // The number of legs played is also the index of the leg to continue at: with 2, legs 0 and 1
    // run and legs[2].from is expected.
    for (const size_t played : {2u, 3u}) {
        Boot("Pumphouse");
        for (size_t leg = 0; leg < played; ++leg)
            ASSERT_NO_FATAL_FAILURE(legs[leg].play(*this)) << "on the way from " << legs[leg].from;
        ASSERT_EQ(QuitAndContinue(), legs[played].from);

        // Back across it by a tile off the path.
        ASSERT_TRUE(player.WalkTo(Horizontal(Find("Floor grid/Tile A4").transform().position()), 10));
        player.Wait(0.5f);
        EXPECT_TRUE(Find("Floor grid/Tile B4/Lit").isActiveInHierarchy())
            << "the path went dark at " << legs[played].from;
        EXPECT_FALSE(Find("Floor grid/Fail lamp/Lit").isActiveInHierarchy()) << legs[played].from;
        Quit();
    }
}

TEST_F(PumphouseStretch, ThePumpsStartWithARumbleInTheHandsAndAVentOnceTheStationWorks)
{
    Boot("Pumphouse");
    const std::vector<Leg> legs = PumphouseLegs();
    // Stops short of the last leg, so the checks below run where that leg would start.
    for (size_t leg = 0; leg + 1 < legs.size(); ++leg) {
        ASSERT_EQ(checkpoint(), legs[leg].from);
        // Dropping what has gathered so far leaves only the last played leg's pulses for the check
        // after the loop.
        ScriptedPlayer::driver().TakePulses();
        ASSERT_NO_FATAL_FAILURE(legs[leg].play(*this)) << "on the way from " << legs[leg].from;
    }
    const auto pulses = ScriptedPlayer::driver().TakePulses();
    EXPECT_TRUE(std::ranges::any_of(pulses, [](const auto& pulse) { return pulse.strength > 0.6f; }));
    // The valve on the middle pump vents as they start, and closes again.
    const Light& lamp = Find<Light>("Hall/Valve/Pressure lamp/Lit");
    EXPECT_GT(lamp.intensity, 1) << Find<PlayableDirector>("Steps").time();
    player.Wait(1.5f);
    EXPECT_LT(lamp.intensity, 0.1f);
    // And the third lets off steam, hissing with each puff.
    const ParticleSystem& steam = Find<ParticleSystem>("Station/Working/Machinery/Steam");
    EXPECT_TRUE(StepUntil([&] { return steam.particleCount() > 20; }, 4));
    const SoundEffectEmitter& hiss = Find<SoundEffectEmitter>("Station/Working/Machinery/Steam");
    EXPECT_FALSE(hiss.isPlaying()) << "it is not heard from the far end of the hall";
    for (const Vec3& place : {Vec3(-2, 0, 0.6f), Vec3(1.1f, 0, 0.9f), Vec3(2.15f, 0, 6)})
        ASSERT_TRUE(player.WalkTo(place));
    player.Wait(0.5f);
    EXPECT_TRUE(hiss.isPlaying());
    // The pumps' spin-up plays once, and its player goes with it.
    EXPECT_TRUE(StepUntil([] { return !FindObject("Sound/Spin-up", Inactive::Include); }, 5));
}

}
}
