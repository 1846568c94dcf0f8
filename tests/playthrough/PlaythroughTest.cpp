#include "Road.h"

namespace qel {
namespace {

TEST_F(Road, ANewGameIsPlayedFromTheTitleToTheEndingAndBack)
{
    Boot();
    for (const Leg& leg : Legs()) {
        ASSERT_EQ(checkpoint(), leg.from);
        ASSERT_NO_FATAL_FAILURE(leg.play(*this)) << "on the way from " << leg.from;
    }
    EXPECT_EQ(Arrival(), "Frontend/Start");
}

}
}
