#include "support/GameTest.h"
#include "support/Near.h"

namespace qel {
namespace {

class HarbourProps : public GameTest {
protected:
    HarbourProps() { Boot("Harbour"); }

    Vec3 PositionOf(std::string_view path) { return Find(path).transform().position(); }
};

TEST_F(HarbourProps, WhatIsThrownIntoTheSeaComesHome)
{
    const Vec3 home = PositionOf("Sounding lead");
    ASSERT_TRUE(player.WalkTo(Horizontal(home) + Vec3(0.6f, 0, 0)));
    player.Grab(home + kUp * 0.1f);
    player.Reach(player.feet() + Vec3(-0.3f, 1.3f, 0));
    player.Throw({-7, 5, 0});
    ASSERT_TRUE(StepUntil([&] { return PositionOf("Sounding lead").y < -2; }, 3));
    EXPECT_LT(PositionOf("Sounding lead").x, -4.5f);

    StepSeconds(12);
    EXPECT_THAT(PositionOf("Sounding lead"), Near(home, 0.02f));
}

}
}
