#include "engine/render/lighting/Light.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {
namespace {

class FoundryProps : public GameTest {
protected:
    FoundryProps() { Boot("Foundry"); }
};

TEST_F(FoundryProps, TheBellowsButtonFansTheFurnaceForAsLongAsItIsHeldIn)
{
    EXPECT_EQ(Find<Label>("Hall/Cupola 1/Bellows plaque/Name").text(), "Bellows");
    const Transform& button = Find("Hall/Cupola 1/Bellows button").transform();
    const Light& glow = Find<Light>("Hall/Cupola 1/Glow");
    const Vec3 front = button.position() - button.forward() * 0.3f;
    ASSERT_TRUE(player.WalkTo(Horizontal(front) - button.forward() * 0.3f));
    const float resting = glow.intensity;

    player.Reach(front);
    player.Reach(button.position() + button.forward() * 0.01f, ScriptedPlayer::kMainHand, 1);
    player.Wait(0.3f);
    EXPECT_GT(Find<DRELK_BaseControllable>("Hall/Cupola 1/Bellows button").GetNormalizedValue(), 0.8f);
    EXPECT_GT(glow.intensity, resting + 3);

    player.Reach(front);
    player.Wait(0.5f);
    EXPECT_NEAR(glow.intensity, resting, 0.1f);
}

}
}
