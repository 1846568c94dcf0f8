#include "Road.h"

namespace qel {
namespace {

class FoundryRoad : public Road {};

TEST_F(FoundryRoad, IsPlayedFromItsStartToTheVaultAndContinuedAtEachCheckpoint)
{
    Boot("Foundry");
    EXPECT_EQ(Arrival(), "Foundry/Start");
    for (const Leg& leg : FoundryLegs()) {
        ASSERT_EQ(checkpoint(), leg.from);
        ASSERT_EQ(QuitAndContinue(), leg.from);
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
    }
    EXPECT_EQ(Arrival(), "Vault/Start");
    EXPECT_EQ(QuitAndContinue(), "Vault/Start");
}

}
}
