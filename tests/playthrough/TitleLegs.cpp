#include "Road.h"

namespace qel {

std::vector<Road::Leg> TitleLegs()
{
    return {};
}

}
