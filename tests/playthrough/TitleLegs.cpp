/*
 * Supplies the title's single leg, which starts a new game.
 */
#include "Road.h"

namespace qel {

std::vector<Road::Leg> TitleLegs()
{
    return {{"Frontend/Start", [](Road& road) { EXPECT_EQ(road.AtTheTitle("New game"), "Harbour/Start"); }}};
}

}
