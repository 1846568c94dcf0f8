#include "support/Allocations.h"
#include "support/GameTest.h"

namespace qel {
namespace {

/// Each level where it starts, with a player who stands there.
class SteadyFrames : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(SteadyFrames, AllocateNothing)
{
    const std::string level = GetParam();
    Boot(level == "Frontend" ? "" : level);
    StepSeconds(5);  // What a level sets up in its first moments, it keeps.
    EXPECT_EQ(CountAllocations([&] { StepSeconds(5); }), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyFrames, testing::Values("Frontend", "Harbour", "Pumphouse", "Foundry", "Vault"),
                         [](const auto& info) { return std::string(info.param); });

}
}
