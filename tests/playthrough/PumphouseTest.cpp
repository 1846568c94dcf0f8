#include "Road.h"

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
        EXPECT_EQ(std::ranges::count(reached | std::views::values, true), solved + 1) << "at " << leg.from;
        ASSERT_EQ(QuitAndContinue(), leg.from);
        EXPECT_EQ(Solved(), reached) << "continued at " << leg.from;
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
        ++solved;
    }
    EXPECT_EQ(checkpoint(), "Foundry/Start");
}

}
}
