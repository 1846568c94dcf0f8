#include "Road.h"

#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/loading/LoadGameScene.h"

namespace qel {

void RideTheLiftOutOfTheVault(Road& road);

namespace {

class VaultRoad : public Road {};

TEST_F(VaultRoad, TheVaultIsCrossedFromItsStartToTheWayBackToTheHarbourAndContinuedAtEachCheckpoint)
{
    Boot("Vault");
    const std::vector<Leg> legs = VaultLegs();
    ASSERT_EQ(legs.size(), 2);

    for (const Leg& leg : legs) {
        ASSERT_EQ(checkpoint(), leg.from);
        ASSERT_EQ(QuitAndContinue(), leg.from);
        // The statue game reports going down with the program that quit.
        if (leg.from == "Vault/Lift") {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gameobject destroyed!")));
        }
        if (&leg != &legs.back()) {
            ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
            continue;
        }
        // Down in the vault the view ends where the fog does, and the corridor's lamp flickers.
        EXPECT_EQ(Camera::Main()->farClip, 24);
        EXPECT_TRUE(Find<PlayableDirector>("Corridor lamp").isPlaying());

        // The chart room's checkpoint belongs to the harbour, so this stretch ends as the way there is taken.
        ASSERT_NO_FATAL_FAILURE(RideTheLiftOutOfTheVault(*this));
        EXPECT_EQ(Camera::Main()->farClip, 300);
        EXPECT_TRUE(Find<PlayableDirector>("Corridor lamp").isPaused()) << "it flickers on far from anyone";
        ASSERT_TRUE(StepUntil([] { return LoadGameScene::instance()->isBusy() && tint().a == 1; }, 20));
        EXPECT_TRUE(StepUntil([] { return LoadGameScene::instance()->currentSceneName() == "Harbour"; }, 20));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gameobject destroyed!")));
    }
}

}
}
