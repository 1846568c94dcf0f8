#include "support/GameTest.h"

namespace qel {
namespace {

class ShippedComponents : public GameTest {};

TEST_F(ShippedComponents, TheFoundryCranesSlewPointerTurnsWithItsHook)
{
    Boot("Foundry");
    StepSeconds(2);
    const Quat hook = Find("Arena/Crane/Hoist/Hook").transform().rotation();
    const Quat pointer = Find("Arena/Crane/Hoist/Slew pointer").transform().rotation();
    EXPECT_GT(Angle(hook, Quat()), 10.f) << "the hook turns as it rises and sinks";
    EXPECT_LT(Angle(hook, pointer), 0.5f) << "at most a frame behind";
}

}
}
