/*
 * Plays the legs of the whole road in order, where each leg starts at the checkpoint that the one
 * before reached. PlayTheRoad does it in one go and records the world's state at each checkpoint,
 * which lets two runs be compared. The other tests quit, continue or take the arcade way in
 * between, and check the checkpoint and the save files.
 */
#include "Road.h"

namespace qel {
namespace {

/// Plays every leg in turn from a new game, giving what the world holds at each checkpoint on the way.
std::vector<std::string> PlayTheRoad(Road& road, bool pictures = false)
{
    std::vector<std::string> states;
    road.Boot();
    int index = 0;
    for (const Road::Leg& leg : Road::Legs()) {
        EXPECT_EQ(road.checkpoint(), leg.from);
        // The ASSERT macros return nothing, so they can't be used in a function that returns a
        // value; the loop breaks by hand instead.
        if (road.checkpoint() != leg.from)
            break;
        states.push_back(road.State());
        if (pictures)
            road.Picture(index++);
        leg.play(road);
        // A fatal failure inside a leg only returns from that leg, so without this check the next
        // one would start from the wrong place.
        if (testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "on the way from " << leg.from;
            break;
        }
    }
    states.push_back(road.State());
    if (pictures)
        road.Picture(index);
    return states;
}

TEST_F(Road, ANewGameIsPlayedFromTheTitleToTheEndingAndBack)
{
    PlayTheRoad(*this, true);
    EXPECT_EQ(Arrival(), "Frontend/Start");
}

TEST_F(Road, EveryCheckpointCanBeQuitAndContinuedFrom)
{
    Boot();
    for (const Leg& leg : Legs()) {
        if (leg.from != "Frontend/Start") {
            ASSERT_EQ(QuitAndContinue(), leg.from);
        }
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
    }
    EXPECT_EQ(checkpoint(), "Frontend/Start");
}

TEST_F(Road, ArcadePlayGoesBackToTheTitleAndLeavesTheSaveAsItWas)
{
    // Some progress first, so that there is a snapshot to keep.
    const std::vector<Leg> legs = Legs();
    // Two legs are played, and the start of the third is where Continue must lead at the end.
    ASSERT_GE(legs.size(), 3u);
    Boot();
    ASSERT_NO_FATAL_FAILURE(legs[0].play(*this));
    ASSERT_NO_FATAL_FAILURE(legs[1].play(*this));
    Quit();
    const std::map<std::string, std::string> before = SaveFiles();
    ASSERT_FALSE(before.empty());

    Boot();
    ASSERT_EQ(AtTheTitle("Arcade"), "Foundry/Start");
    for (const Leg& leg : FoundryLegs())
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
    EXPECT_EQ(checkpoint(), "Frontend/Start");
    Quit();
    EXPECT_TRUE(SaveFiles() == before) << "the arcade run changed the save";

    Boot();
    EXPECT_EQ(AtTheTitle("Continue"), legs[2].from) << "progress is as it was";
}

TEST_F(Road, TheSameSeedGivesTheSameStateAtEveryCheckpoint)
{
    const std::vector<std::string> first = PlayTheRoad(*this);
    Quit();
    // Without the first run's save, the second is a new game too.
    std::filesystem::remove_all(folder / "save");
    const std::vector<std::string> second = PlayTheRoad(*this);
    // A run that broke off has fewer states, and the loop indexes both lists by the first one's
    // size.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << "at checkpoint " << i;
}

}
}
