/*
 * Plays the foundry leg by leg, quitting and continuing before each one, so that a leg starts from
 * the restored world and not from the one that play left.
 */
#include "Road.h"

namespace qel {
namespace {

class FoundryRoad : public Road {
protected:
    /// The shutter that falls behind the player who enters the arena.
    float archShutterHeight() { return Find("Arena/Arch shutter").transform().position().y; }
};

TEST_F(FoundryRoad, IsPlayedFromItsStartToTheVaultAndContinuedAtEachCheckpoint)
{
    Boot("Foundry");
    EXPECT_EQ(Arrival(), "Foundry/Start");
    for (const Leg& leg : FoundryLegs()) {
        ASSERT_EQ(checkpoint(), leg.from);
        // Taken before the quit, as the height that continuing must restore to within a centimetre
        // in 2 s.
        const float byPlay = archShutterHeight();
        ASSERT_EQ(QuitAndContinue(), leg.from);
        EXPECT_TRUE(StepUntil([&] { return std::abs(archShutterHeight() - byPlay) < 0.01f; }, 2))
            << "the arch's shutter stands at " << archShutterHeight() << " m, and play left it at " << byPlay << " m";
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
    }
    EXPECT_EQ(Arrival(), "Vault/Start");
    EXPECT_EQ(QuitAndContinue(), "Vault/Start");
}

}
}
